/*
 * Presents CurveView to assistive tools as a slider that has a value interface. A factory,
 * registered only once, answers for CurveView objects with a CurveAccessible. Its value reads and
 * writes the view's marker pay, from 0 up to the view's upTo, in steps of CurveView::kStep.
 */
#include "ui/chart/curve_accessible.h"

#include "ui/chart/chart_figures.h"
#include "ui/chart/curve_view.h"

namespace tallimo {
namespace {

// Qt calls the factory with a class name. Any other class, or an object that fails the cast, gets
// null, and Qt then looks elsewhere.
QAccessibleInterface* curveInterface(const QString& key, QObject* object) {
    if (key == QLatin1String(CurveView::staticMetaObject.className())) {
        if (auto* view = qobject_cast<CurveView*>(object))
            return new CurveAccessible(view);
    }
    return nullptr;
}

} // namespace

CurveAccessible::CurveAccessible(CurveView* view) : QAccessibleWidget(view, QAccessible::Slider) {}

void CurveAccessible::install() {
    // A function-local static is set up only once, so the factory is installed once however many
    // views call install.
    static const bool installed = [] {
        QAccessible::installFactory(curveInterface);
        return true;
    }();
    (void)installed;
}

CurveView* CurveAccessible::view() const { return static_cast<CurveView*>(widget()); }

void* CurveAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is this object seen through its second base; every other type is left to
    // QAccessibleWidget.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant CurveAccessible::currentValue() const { return view()->marker(); }
// Setting the value goes through setMarker, which clamps the pay to 0 to upTo and sends the same
// events as a key press.
void CurveAccessible::setCurrentValue(const QVariant& value) { view()->setMarker(value.toDouble()); }
QVariant CurveAccessible::maximumValue() const { return view()->upTo(); }
QVariant CurveAccessible::minimumValue() const { return 0.0; }
QVariant CurveAccessible::minimumStepSize() const { return CurveView::kStep; }

} // namespace tallimo
