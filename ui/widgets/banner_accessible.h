#pragma once

#include <QAccessibleWidget>

namespace tallimo {

class BannerPicture;

// How an assistive tool sees the banner: its name and the description
// "Click for the About window", and a Press action that does what a click
// does, beside the focus action every control has.
class BannerAccessible : public QAccessibleWidget {
public:
    explicit BannerAccessible(BannerPicture* banner);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

} // namespace tallimo
