// The window in the words the user reads and the numbers of the user's
// regional format, chosen separately. Runs once for each way of choosing
// (see CMakeLists.txt): German words and numbers, French words and
// numbers, and English words with German numbers.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>

#include "program_language.h"
#include "ui/compare/compare_window.h"
#include "ui/widgets/etched_frame.h"
#include "ui/texts/system_symbols.h"
#include "ui/texts/language.h"
#include "widget_test_support.h"

namespace tallimo::test {
namespace {

// What the window shows in each language.
struct Words {
    QString language;
    QString hoursPerDay;     // the label beside the first box
    QString annualSalary;    // a frame's title
    QString fileMenu;        // the menu bar's first menu
    QString statisticsStart; // the statistics' first label
    QString offTaxRow;       // a row of the Compare window
    QString no;              // Off Tax clear, in the Compare window
};

const Words kWords[] = {
    {QString(), "Working HOURS per day", "Annual Salary", "File", "Working HOURS per week: ", "Off Tax",
     "No"},
    {"de", "Arbeitsstunden pro Tag", "Jahresgehalt", "Datei", "Arbeitsstunden pro Woche: ", "Vom Brutto",
     "Nein"},
    {"fr", "Heures de travail par jour", "Salaire annuel", "Fichier",
     "Heures travaillées/semaine : ", "Avant impôt", "Non"},
};

// The words the environment chooses.
const Words& chosenWords() {
    const QString language = Language::chosen(QLocale::system().uiLanguages());
    for (const Words& words : kWords) {
        if (words.language == language) {
            return words;
        }
    }
    ADD_FAILURE() << "no words for " << language.toStdString();
    return kWords[0];
}

// A figure in the regional format with two decimals, as Qt writes it.
QString regional(double figure) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(figure, 'f', 2);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TranslatedWindow : public ::testing::Test {
protected:
    const Words& words = chosenWords();
    QTemporaryDir folder;
    ScriptedDialogs dialogs;

    // A window in the chosen words, edited by keys and saved with Ctrl+S.
    QByteArray editAndSave(const QString& name) {
        MainWindow window(&dialogs);
        showActive(window);
        retype(window.widgets().box(Field::PayPerHour), QStringLiteral("50"));
        retype(window.widgets().box(Field::SavingPerMonth), QStringLiteral("100"));
        const QString path = folder.filePath(name);
        dialogs.saveAnswer = path.toStdU16String();
        QTest::keyClick(window.widgets().box(Field::SavingPerMonth), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.messages.empty());
        return bytesOf(path);
    }
};

TEST_F(TranslatedWindow, ShowsTheChosenWordsAndTheRegionalFigures) {
    const ProgramLanguage language(words.language);
    ASSERT_TRUE(language.loaded());
    MainWindow window;
    showActive(window);
    retype(window.widgets().box(Field::PayPerHour), QStringLiteral("50"));

    EXPECT_EQ(shownText(window, "Label1"), words.hoursPerDay);
    EXPECT_EQ(window.widgets().groups.back()->title(), words.annualSalary);
    EXPECT_EQ(window.menu().file->title(), words.fileMenu);
    // 50 an hour: 91,000 a year, 30 % of it tax. The pay boxes keep ".".
    EXPECT_EQ(window.widgets().box(Field::PayPerMonth)->text(), "7583.33");
    EXPECT_EQ(window.widgets().box(Field::BeforeTax)->text(), regional(91000));
    EXPECT_EQ(window.widgets().taxAmountLabel->text(), "(" + regional(27300) + ")");
    const QString statistics = window.widgets().statisticsBox->toPlainText();
    EXPECT_TRUE(
        statistics.startsWith(words.statisticsStart + "0035" + QLocale::system().decimalPoint() + "00 "))
        << statistics.toStdString();

    CompareWindow* compare = window.showCompare();
    ASSERT_NE(compare, nullptr);
    auto* table = compare->findChild<QTableWidget*>(QStringLiteral("comparisonTable"));
    ASSERT_NE(table, nullptr);
    bool offTaxFound = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->verticalHeaderItem(row)->text() == words.offTaxRow) {
            offTaxFound = true;
            EXPECT_EQ(table->item(row, 0)->text(), words.no);
        }
    }
    EXPECT_TRUE(offTaxFound) << words.offTaxRow.toStdString();
}

// Every row's caption of the Compare window stands whole in its first
// column, the longest translations of the pay periods included.
TEST_F(TranslatedWindow, CompareCaptionsFitTheFirstColumn) {
    const ProgramLanguage language(words.language);
    ASSERT_TRUE(language.loaded());
    MainWindow window;
    showActive(window);
    CompareWindow* compare = window.showCompare();
    ASSERT_NE(compare, nullptr);
    retype(compare->wantedBox(), QStringLiteral("3000"));
    QApplication::processEvents();
    const QTableWidget* table = compare->tableView();
    const QHeaderView* header = table->verticalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    ASSERT_GE(table->rowCount(), 28);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString caption = table->verticalHeaderItem(row)->text();
        EXPECT_GE(header->width(), header->fontMetrics().horizontalAdvance(caption) + margins)
            << caption.toStdString();
    }
}

// The file keeps no word of the window's: saved in the chosen words it is
// byte for byte the file saved in English, and each opens in the other.
TEST_F(TranslatedWindow, FilesAreTheSameInEveryLanguage) {
    QByteArray translated;
    {
        const ProgramLanguage language(words.language);
        ASSERT_TRUE(language.loaded());
        translated = editAndSave(QStringLiteral("translated.tlm"));
    }
    const QByteArray english = editAndSave(QStringLiteral("english.tlm"));
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(translated, english);

    const ProgramLanguage language(words.language);
    MainWindow window(&dialogs);
    window.openSettingsFile(folder.filePath(QStringLiteral("english.tlm")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.widgets().box(Field::SavingPerMonth)->text(), "100");
    EXPECT_TRUE(window.widgets().statisticsBox->toPlainText().startsWith(words.statisticsStart));
}

} // namespace
} // namespace tallimo::test
