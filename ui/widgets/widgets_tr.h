#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the pieces the windows share: dialogs, recent files and pictures.
struct WidgetsTr {
    Q_DECLARE_TR_FUNCTIONS(Widgets)
};

} // namespace tallimo
