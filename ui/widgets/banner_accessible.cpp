/*
 * Exposes the banner to assistive tools as static text, with a Press action placed ahead of the
 * inherited ones. Press calls the banner's activate(), which emits the same clicked signal as a
 * mouse click. All other actions go to QAccessibleWidget.
 */
#include "ui/widgets/banner_accessible.h"

#include "ui/widgets/banner_picture.h"

namespace tallimo {

BannerAccessible::BannerAccessible(BannerPicture* banner) : QAccessibleWidget(banner, QAccessible::StaticText) {}

QStringList BannerAccessible::actionNames() const {
    // The first action is the one a tool takes for a plain "activate".
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void BannerAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // The cast holds because the constructor only accepts a BannerPicture.
        static_cast<BannerPicture*>(widget())->activate();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList BannerAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        // Press has no key binding of its own.
        return {};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace tallimo
