#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "ui/widgets/qt_dialogs.h"
#include "modal_dialogs.h"
#include "support/temp_folder.h"
#include "widget_test_support.h"

namespace tallimo::test {
namespace {

QString pathIn(const TempFolder& folder, std::string_view name) { return q(folder.path16(name)); }

// An empty file in the folder; its path.
QString makeFile(const TempFolder& folder, std::string_view name) {
    EXPECT_TRUE(folder.write(name, ""));
    return pathIn(folder, name);
}

struct DialogCase {
    const char* name;
    bool save;
    const char* title;
    const char* typedPay; // what a name "pay" typed under the settings filter comes back as
};

class QtFileDialogs : public ::testing::TestWithParam<DialogCase> {
protected:
    std::optional<std::u16string> ask() {
        return GetParam().save ? dialogs.askSavePath() : dialogs.askOpenPath();
    }
    DialogWatchdog watchdog;
    TempFolder folder;
    QtDialogs dialogs{nullptr};
};

TEST_P(QtFileDialogs, ShowTitleAndFiltersWithAnEmptyName) {
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString startName = QStringLiteral("unset");
    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QFileDialog>(modal);
        if (dialog == nullptr) return;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        startName = fileNameBox(dialog)->text();
        dialog->reject();
    });
    EXPECT_EQ(ask(), std::nullopt); // cancelled
    EXPECT_EQ(title, GetParam().title);
    EXPECT_EQ(filters, QStringList({"TLM settings (*.tlm)", "All Files (*)"}));
    EXPECT_EQ(selectedFilter, "TLM settings (*.tlm)");
    EXPECT_EQ(startName, "");
}

// The desktop's own dialog wherever the platform offers one; the tests'
// offscreen platform offers none, so Qt's own shows.
TEST_P(QtFileDialogs, LeaveTheChoiceOfDialogToThePlatform) {
    bool forcedQtsOwn = true;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QFileDialog>(modal);
        if (dialog == nullptr) return;
        forcedQtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_FALSE(forcedQtsOwn);
}

// A name typed without ".tlm" under the settings filter is saved with it,
// and opened as it is; a file that does not exist is accepted: the open
// command tells the user itself. Under "All Files" a name stays as typed.
TEST_P(QtFileDialogs, ReturnATypedNameOfAMissingFile) {
    onNextModal([&](QWidget* dialog) { typeFileName(dialog, pathIn(folder, "pay")); });
    EXPECT_EQ(ask(), pathIn(folder, GetParam().typedPay).toStdU16String());

    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QFileDialog>(modal);
        if (dialog == nullptr) return;
        // Chosen as a user chooses it, with the keyboard.
        auto* filterBox = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filterBox, nullptr);
        filterBox->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(filterBox, Qt::Key_Down);
        ASSERT_EQ(dialog->selectedNameFilter(), QStringLiteral("All Files (*)"));
        typeFileName(dialog, pathIn(folder, "pay"));
    });
    EXPECT_EQ(ask(), pathIn(folder, "pay").toStdU16String());
}

INSTANTIATE_TEST_SUITE_P(
    Both, QtFileDialogs,
    ::testing::Values(DialogCase{"Open", false, "Load Tallimo Settings", "pay"},
                      DialogCase{"Save", true, "Save Tallimo Settings", "pay.tlm"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST(QtDialogsOpen, ChoosesAnExistingFileWithoutAsking) {
    const DialogWatchdog watchdog;
    QtDialogs dialogs(nullptr);
    const TempFolder folder;
    const QString path = makeFile(folder, "pay.tlm");
    onNextModal([&](QWidget* dialog) { typeFileName(dialog, path); });
    EXPECT_EQ(dialogs.askOpenPath(), path.toStdU16String());
}

// Types path into the save dialog, answers "No" to every question, then
// cancels; gives the number of questions asked.
int questionsWhenSavingOnto(const QString& path) {
    const DialogWatchdog watchdog;
    QtDialogs dialogs(nullptr);
    int questions = 0;
    onNextModal([&](QWidget* fileDialog) {
        onNextModal(
            [&, fileDialog](QWidget* question) {
                auto* box = dialogAs<QMessageBox>(question);
                if (box == nullptr) return;
                ++questions;
                // Still choosing after "No"; then the user cancels.
                onNextModal([](QWidget* again) { dialogAs<QDialog>(again)->reject(); },
                            question);
                box->button(QMessageBox::No)->click();
            },
            fileDialog);
        typeFileName(fileDialog, path);
    });
    EXPECT_EQ(dialogs.askSavePath(), std::nullopt);
    return questions;
}

// Saving onto an existing file asks first; "No" returns to the file dialog.
TEST(QtDialogsSave, AsksBeforeReplacingAFile) {
    const TempFolder folder;
    EXPECT_EQ(questionsWhenSavingOnto(makeFile(folder, "pay.tlm")), 1);
}

// A link to an existing file asks as well: the save writes to that file.
TEST(QtDialogsSave, AsksBeforeReplacingAFileBehindALink) {
    const TempFolder folder;
    const QString path = makeFile(folder, "pay.tlm");
    ASSERT_TRUE(QFile::link(path, pathIn(folder, "link.tlm")));
    EXPECT_EQ(questionsWhenSavingOnto(pathIn(folder, "link.tlm")), 1);
}

TEST(QtDialogsSave, ReplacesAFileWhenTheUserAgrees) {
    const DialogWatchdog watchdog;
    QtDialogs dialogs(nullptr);
    const TempFolder folder;
    const QString path = makeFile(folder, "pay.tlm");
    onNextModal([&](QWidget* fileDialog) {
        onNextModal(
            [](QWidget* question) {
                if (auto* box = dialogAs<QMessageBox>(question)) {
                    box->button(QMessageBox::Yes)->click();
                }
            },
            fileDialog);
        typeFileName(fileDialog, path);
    });
    EXPECT_EQ(dialogs.askSavePath(), path.toStdU16String());
}

TEST(QtDialogsMessage, IsAnInformationBoxWithOneOkButtonThatWordsTheReport) {
    const DialogWatchdog watchdog;
    QtDialogs dialogs(nullptr);
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton okButton = QMessageBox::NoButton;
    onNextModal([&](QWidget* modal) {
        auto* box = dialogAs<QMessageBox>(modal);
        if (box == nullptr) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        okButton = box->standardButton(buttons.value(0));
        QTest::keyClick(box, Qt::Key_Return);
    });
    dialogs.showMessage({FileReport::Event::FileNotFound}, MessageStyle::Information);
    EXPECT_EQ(title, "Error Loading File");
    EXPECT_EQ(text, "File can't be loaded. File not found.");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(okButton, QMessageBox::Ok);
}

} // namespace
} // namespace tallimo::test
