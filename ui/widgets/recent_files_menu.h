#pragma once

#include <QObject>

#include <string>

class QMenu;

namespace tallimo {

// File > Open Recent: the recent files, newest first, each by its path,
// then "Clear Recently Opened". The list is read as the menu opens.
class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    // Fills menu, a submenu of the File menu, each time it opens.
    explicit RecentFilesMenu(QMenu* menu);

    QMenu* menu() const { return menu_; }

signals:
    // A file of the list was chosen.
    void chosen(const std::u16string& path);

private:
    void fill();

    QMenu* menu_;
};

} // namespace tallimo
