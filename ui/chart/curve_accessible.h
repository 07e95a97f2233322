#pragma once

#include <QAccessibleWidget>

namespace tallimo {

class CurveView;

// What a screen reader finds of the second picture: a slider whose value is
// the marker's pay, which an assistive tool can also set, with the picture's
// text as its description.
class CurveAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CurveAccessible(CurveView* view);

    // Makes Qt describe every CurveView by this class; once is enough.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    CurveView* view() const;
};

} // namespace tallimo
