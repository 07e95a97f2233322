#include "ui/widgets/recent_files_menu.h"

#include <QAction>
#include <QMenu>

#include "settings/local_path.h"
#include "ui/widgets/recent_files.h"
#include "ui/widgets/widgets_tr.h"

namespace tallimo {

RecentFilesMenu::RecentFilesMenu(QMenu* menu) : QObject(menu), menu_(menu) {
    // Read as it opens: the window starts without reading the list.
    connect(menu_, &QMenu::aboutToShow, this, &RecentFilesMenu::fill);
}

void RecentFilesMenu::fill() {
    menu_->clear();
    const std::vector<std::u16string> files = RecentFiles::files();
    for (const std::u16string& path : files) {
        // A "&" in a name is a letter, not the mark of an access key.
        QString caption = QString::fromStdU16String(LocalPath::Readable(path));
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu_->addAction(caption);
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(WidgetsTr::tr("Clear Recently Opened"));
    clear->setObjectName(QStringLiteral("FileRecentClear"));
    clear->setEnabled(!files.empty());
    connect(clear, &QAction::triggered, this, [] { RecentFiles::clear(); });
}

} // namespace tallimo
