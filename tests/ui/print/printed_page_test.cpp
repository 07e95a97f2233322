#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableWidget>

#include <sys/stat.h>

#include <filesystem>

#include "modal_dialogs.h"
#include "model/number_text.h"
#include "settings/settings_format.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "ui/compare/compare_window.h"
#include "ui/print/print_module.h"
#include "widget_test_support.h"

// Print and Export as PDF… from the main window and the Compare window,
// driven through the print dialog and the file dialog as a user would, the
// pages read back with pdftotext.
namespace tallimo::test {
namespace {

QString pathIn(const TempFolder& folder, const char* name) { return q(folder.path16(name)); }

// Prints to a PDF file at path from the print dialog that opens next: the
// file's name typed into the dialog's box, then its Print button.
void printToFileFromNextDialog(const QString& path) {
    onNextModal([path](QWidget* modal) {
        auto* dialog = dialogAs<QPrintDialog>(modal);
        if (dialog == nullptr) return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        retype(name, path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

// The texts a page must hold: the window's salary boxes and more. Paper has
// no boxes: the pay and saving boxes' figures are written as the salaries
// are, in the regional format with two decimals.
void expectFigures(const QString& pdf, const MainWindow& window, const std::vector<const char*>& boxes) {
    for (const char* name : boxes) {
        QString text = shownText(window, name);
        const QString box = QLatin1String(name);
        if (box.startsWith(QLatin1String("wPay")) || box.startsWith(QLatin1String("vPayS")) ||
            box.startsWith(QLatin1String("sMon"))) {
            text = QString::fromStdU16String(
                FormatPattern(ValueOf(text.toStdU16String()), kPatternGrouped, RegionalSymbols{u".", u","}));
        }
        EXPECT_TRUE(pdf.contains(text)) << name << " \"" << text.toStdString() << "\" not in:\n" << pdf.toStdString();
    }
}

class MainWindowPage : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        retype(mainWindow->widgets().box(Field::PayPerWeek), QStringLiteral("1234.5"));
        // Saved, so that the title names a file.
        dialogs.saveAnswer = folder.path16("offer.tlm");
        mainWindow->menu().saveSettings->trigger();
    }

    DialogWatchdog watchdog;
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
};

TEST_F(MainWindowPage, CtrlPPrintsTheFileNameAndEveryFigure) {
    printToFileFromNextDialog(pathIn(folder, "printed.pdf"));
    QTest::keyClick(mainWindow.get(), Qt::Key_P, Qt::ControlModifier);
    const QString pdf = pdfText(pathIn(folder, "printed.pdf"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("offer.tlm"))) << pdf.toStdString();
    expectFigures(pdf, *mainWindow, {"TextBT", "TextAT", "Label18", "wPay2", "wPay0", "vPayS1", "Text2", "wInp3"});
    EXPECT_TRUE(pdf.contains(QStringLiteral("Off Tax")));
}

TEST_F(MainWindowPage, ExportAsPdfAsksWithItsFiltersAndAddsTheSuffix) {
    QString title;
    QString proposed;
    QStringList filters;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QFileDialog>(modal);
        if (dialog == nullptr) return;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        proposed = fileNameBox(dialog)->text();
        fileNameBox(dialog)->clear();
        typeFileName(dialog, pathIn(folder, "exported"));
    });
    mainWindow->menu().exportPdf->trigger();
    EXPECT_EQ(title, "Export as PDF");
    // The settings file's name, for a PDF.
    EXPECT_EQ(proposed, "offer.pdf");
    EXPECT_EQ(filters, QStringList({"PDF files (*.pdf)", "All Files (*)"}));
    const QString pdf = pdfText(pathIn(folder, "exported.pdf"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("offer.tlm"))) << pdf.toStdString();
    expectFigures(pdf, *mainWindow, {"TextBT", "TextAT", "Label18", "wPay2"});
}

// A place that takes no PDF: the user is told why, and what was there stays.
TEST_F(MainWindowPage, ExportAsPdfSaysWhyAPdfCouldNotBeWritten) {
    ASSERT_EQ(::mkfifo(folder.path("pipe.pdf").c_str(), 0600), 0);
    QString warning;
    onNextModal([&](QWidget* fileDialog) {
        // The dialog asks before it replaces what is there.
        onNextModal(
            [&](QWidget* question) {
                auto* box = dialogAs<QMessageBox>(question);
                if (box == nullptr) return;
                onNextModal([&](QWidget* message) {
                    auto* box = dialogAs<QMessageBox>(message);
                    if (box == nullptr) return;
                    warning = box->text();
                    box->accept();
                });
                box->button(QMessageBox::Yes)->click();
            },
            fileDialog);
        typeFileName(fileDialog, pathIn(folder, "pipe.pdf"));
    });
    mainWindow->menu().exportPdf->trigger();
    EXPECT_EQ(warning, QStringLiteral("The PDF could not be written to %1. Not an ordinary file")
                           .arg(pathIn(folder, "pipe.pdf")));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path("pipe.pdf")));
}

TEST_F(MainWindowPage, PrintPreviewShowsThePage) {
    int pages = 0;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QPrintPreviewDialog>(modal);
        if (dialog == nullptr) return;
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        pages = preview->pageCount();
        dialog->reject();
    });
    mainWindow->menu().printPreview->trigger();
    // The figures, then the Pay Chart's pictures, which do not fit under them.
    EXPECT_EQ(pages, 2);
}

TEST_F(MainWindowPage, CancelledDialogsWriteNothing) {
    const int entries = folder.entryCount();
    onNextModal([](QWidget* dialog) { dialogAs<QDialog>(dialog)->reject(); });
    mainWindow->menu().print->trigger();
    onNextModal([](QWidget* dialog) { dialogAs<QDialog>(dialog)->reject(); });
    mainWindow->menu().exportPdf->trigger();
    EXPECT_EQ(folder.entryCount(), entries);
}

// Printing comes from a module of its own: without it, both commands say
// why in a message box, and the window goes on.
TEST_F(MainWindowPage, WithoutThePrintModulePrintingSaysWhy) {
    struct FolderBack {
        ~FolderBack() { PrintModule::setFolder(QStringLiteral(TALLIMO_PRINT_MODULE_FOLDER)); }
    } folderBack;
    PrintModule::setFolder(QString::fromStdString(folder.root().string()));
    for (QAction* command : {mainWindow->menu().print, mainWindow->menu().printPreview}) {
        QString title;
        QString text;
        onNextModal([&](QWidget* modal) {
            auto* box = dialogAs<QMessageBox>(modal);
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        command->trigger();
        EXPECT_EQ(title, command == mainWindow->menu().print ? "Print" : "Print Preview");
        EXPECT_TRUE(text.startsWith(QStringLiteral("Printing is not available: "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("tallimo-print.so"))) << text.toStdString();
    }
    EXPECT_TRUE(mainWindow->isVisible());
}

// A module is loaded from a known place only: one named by a relative
// folder, here a copy in the current folder's "plain", is not looked for.
TEST_F(MainWindowPage, PrintingLoadsNoModuleFromARelativeFolder) {
    std::filesystem::create_directory(folder.path("plain"));
    const auto module = std::filesystem::path(TALLIMO_PRINT_MODULE_FOLDER) / "tallimo-print.so";
    std::filesystem::copy_file(module, folder.path("plain") / "tallimo-print.so");
    struct Restore {
        QString current = QDir::currentPath();
        ~Restore() {
            QDir::setCurrent(current);
            PrintModule::setFolder(QStringLiteral(TALLIMO_PRINT_MODULE_FOLDER));
        }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.root().string())));
    PrintModule::setFolder(QStringLiteral("plain"));
    QString text;
    onNextModal([&](QWidget* modal) {
        auto* box = dialogAs<QMessageBox>(modal);
        if (box == nullptr) {
            dialogAs<QDialog>(modal)->reject();
            return;
        }
        text = box->text();
        box->accept();
    });
    mainWindow->menu().print->trigger();
    EXPECT_EQ(text, "Printing is not available: cannot find tallimo-print.so.");
}

// The Compare window's page: the table with the columns' names and the
// differences in percent.
class ComparePage : public MainWindowPage {
protected:
    void SetUp() override {
        MainWindowPage::SetUp();
        Calculator calculator;
        calculator.startUp();
        calculator.assign(Field::PayPerWeek, u"1500");
        ASSERT_TRUE(folder.write("better.tlm", WriteSettings(calculator)));
        compare = mainWindow->showCompare();
        ASSERT_TRUE(QTest::qWaitFor([this] { return compare->isActiveWindow(); }));
        ASSERT_TRUE(compare->addFile(folder.path16("better.tlm")));
    }

    // Every name and cell of the window's table is on the page; paper has
    // no window to point at, so the first column goes under the main
    // window's file.
    void expectTable(const QString& pdf) const {
        QTableWidget* view = compare->tableView();
        EXPECT_FALSE(pdf.contains(QStringLiteral("This window"))) << pdf.toStdString();
        for (int column = 0; column < view->columnCount(); ++column) {
            const QString heading =
                column == 0 ? QStringLiteral("offer.tlm") : view->horizontalHeaderItem(column)->text();
            EXPECT_TRUE(pdf.contains(heading)) << heading.toStdString() << " not in:\n" << pdf.toStdString();
            for (int row = 0; row < view->rowCount(); ++row) {
                const QString cell = view->item(row, column)->text();
                EXPECT_TRUE(pdf.contains(cell)) << cell.toStdString();
            }
        }
        EXPECT_TRUE(pdf.contains(QStringLiteral("%)")));
    }

    CompareWindow* compare = nullptr;
};

TEST_F(ComparePage, CtrlPPrintsTheTable) {
    printToFileFromNextDialog(pathIn(folder, "table.pdf"));
    QTest::keyClick(compare->tableView(), Qt::Key_P, Qt::ControlModifier);
    expectTable(pdfText(pathIn(folder, "table.pdf")));
}

TEST_F(ComparePage, ExportWritesTheTable) {
    onNextModal([&](QWidget* dialog) { typeFileName(dialog, pathIn(folder, "table.pdf")); });
    QTest::mouseClick(compare->exportButton(), Qt::LeftButton);
    expectTable(pdfText(pathIn(folder, "table.pdf")));
}

} // namespace
} // namespace tallimo::test
