#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <clocale>
#include <cstring>

#include "widget_test_support.h"

// The main window under a regional format other than English (the build
// runs this file under de_DE.UTF-8 and under fr_FR.UTF-8): the statistics,
// the salaries and the tax amount take the region's symbols, while the pay
// and saving boxes and the settings files keep ".".
namespace tallimo::test {
namespace {

struct RegionalFormat {
    const char* locale; // as LC_ALL names it
    const char* qtName; // as QLocale names it
    QString decimal;
    QString group;
};

// French groups digits with a narrow no-break space.
const RegionalFormat kFormats[] = {
    {"de_DE.UTF-8", "de_DE", ",", "."},
    {"fr_FR.UTF-8", "fr_FR", ",", QString(QChar(0x202F))},
};

const RegionalFormat& format(const char* locale) {
    for (const RegionalFormat& f : kFormats) {
        if (std::strcmp(f.locale, locale) == 0) {
            return f;
        }
    }
    ADD_FAILURE() << "no format for " << locale;
    return kFormats[0];
}

// A figure written with "," for groups and "." for decimals, in the symbols
// of the given format.
QString in(const RegionalFormat& f, const QString& figure) {
    QString out;
    for (const QChar c : figure) {
        out += c == ',' ? f.group : c == '.' ? f.decimal : QString(c);
    }
    return out;
}

const RegionalFormat& here() { return format(TALLIMO_TEST_LOCALE); }
const RegionalFormat& other() { return format(TALLIMO_OTHER_LOCALE); }

// The boxes whose texts never depend on the regional format.
constexpr Field kPointBoxes[] = {Field::HoursPerDay,
                                 Field::DaysPerWeek,
                                 Field::WeeksPerYear,
                                 Field::HolidaysPerYear,
                                 Field::PayPerHour,
                                 Field::PayPerDay,
                                 Field::PayPerWeek,
                                 Field::PayPerMonth,
                                 Field::PayPerYear,
                                 Field::PayPerWeekAfterSaving,
                                 Field::PayPerMonthAfterSaving,
                                 Field::PayPerYearAfterSaving,
                                 Field::SavingPerWeek,
                                 Field::SavingPerMonth,
                                 Field::SavingPerYear,
                                 Field::TaxRate};

// Typed as a user would: working hours, hourly pay and tax with decimals.
// Typed as a user of the window's regional format writes the numbers: the
// box takes the regional decimal mark as its ".".
void typeAWorkingYear(MainWindow& mainWindow) {
    const QString mark = QString::fromStdU16String(mainWindow.calculator().symbols().decimal);
    retype(mainWindow.widgets().box(Field::HoursPerDay), QStringLiteral("7") + mark + QStringLiteral("5"));
    retype(mainWindow.widgets().box(Field::PayPerHour), QStringLiteral("42") + mark + QStringLiteral("4"));
    retype(mainWindow.widgets().box(Field::TaxRate), QStringLiteral("22") + mark + QStringLiteral("5"));
}

// 42.4 an hour, 37.5 hours a week, 52 weeks; 22.5 % tax.
const QString kYearBeforeTax = QStringLiteral("82,680.00");
const QString kYearAfterTax = QStringLiteral(" 64,077.00");
const QString kTaxAmount = QStringLiteral("(18,603.00)");

// The same window in "." and "," for comparison.
std::unique_ptr<MainWindow> englishWindow() { return makeMainWindow(); }

TEST(RegionalFormat, TheTestsLocaleIsInForceForQtAndTheCLibrary) {
    EXPECT_EQ(QLocale::system().name(), here().qtName);
    EXPECT_EQ(QLocale::system().decimalPoint(), here().decimal);
    EXPECT_EQ(QLocale::system().groupSeparator(), here().group);
    // The C library reads and writes numbers in this locale too (the test
    // command generates it), so a figure read or written through it would
    // take the wrong symbols here.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_STREQ(numeric, TALLIMO_TEST_LOCALE) << "is the locale generated? (locale -a)";
}

TEST(RegionalFormat, StartUpFiguresTakeTheRegionsSymbols) {
    MainWindow mainWindow; // the system's symbols, read at start
    const MainWindowWidgets& w = mainWindow.widgets();
    EXPECT_EQ(w.box(Field::BeforeTax)->text(), in(here(), "72,800.00"));
    EXPECT_EQ(w.box(Field::AfterTax)->text(), in(here(), " 50,960.00"));
    EXPECT_EQ(w.taxAmountLabel->text(), in(here(), "(21,840.00)"));

    const QString statistics = w.statisticsBox->toPlainText();
    EXPECT_TRUE(statistics.startsWith(in(here(), "Working HOURS per week: 0035.00 ")))
        << statistics.toStdString();
    EXPECT_EQ(statistics, in(here(), englishWindow()->widgets().statisticsBox->toPlainText()));

    for (const Field salary : {Field::BeforeTax, Field::AfterTax}) {
        const QLineEdit* box = w.box(salary);
        EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width())
            << box->objectName().toStdString();
    }
}

TEST(RegionalFormat, PayAndSavingBoxesKeepThePoint) {
    MainWindow mainWindow;
    const auto english = englishWindow();
    for (const Field field : kPointBoxes) {
        EXPECT_EQ(mainWindow.widgets().box(field)->text(), english->widgets().box(field)->text())
            << indexOf(field);
    }
    EXPECT_EQ(mainWindow.widgets().box(Field::PayPerMonth)->text(), "6066.67");

    typeAWorkingYear(mainWindow);
    typeAWorkingYear(*english);
    for (const Field field : kPointBoxes) {
        EXPECT_EQ(mainWindow.widgets().box(field)->text(), english->widgets().box(field)->text())
            << indexOf(field);
    }
    EXPECT_EQ(mainWindow.widgets().box(Field::PayPerDay)->text(), "318"); // 42.4 x 7.5
    EXPECT_EQ(mainWindow.widgets().box(Field::BeforeTax)->text(), in(here(), kYearBeforeTax));
    EXPECT_EQ(mainWindow.widgets().box(Field::AfterTax)->text(), in(here(), kYearAfterTax));
    EXPECT_EQ(mainWindow.widgets().taxAmountLabel->text(), in(here(), kTaxAmount));
}

// What show_loaded_settings prints: control name to shown text.
QMap<QString, QString> loadUnder(const RegionalFormat& f, const QString& path) {
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(f.locale));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TALLIMO_SHOW_LOADED), {path});
    QMap<QString, QString> shown;
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        ADD_FAILURE() << "show_loaded_settings failed: " << child.readAllStandardError().toStdString();
        child.kill();
        child.waitForFinished();
        return shown;
    }
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0) {
            shown.insert(line.left(tab), shown.value(line.left(tab)) + line.mid(tab + 1));
        }
    }
    return shown;
}

TEST(RegionalFormat, AFileSavedHereLoadsUnderTheOtherFormat) {
    ScriptedDialogs dialogs;
    MainWindow mainWindow(&dialogs);
    typeAWorkingYear(mainWindow);
    const QTemporaryDir folder;
    // A name beyond ASCII: the file name passes through the locale's encoding.
    const QString path = folder.filePath(QStringLiteral("Gehalt-Prüfung.tlm"));
    dialogs.saveAnswer = path.toStdU16String();
    mainWindow.menu().saveSettings->trigger();
    ASSERT_TRUE(dialogs.messages.empty());

    const QMap<QString, QString> loaded = loadUnder(other(), path);

    EXPECT_EQ(loaded.value("locale"), other().qtName);
    EXPECT_FALSE(loaded.contains("message")) << loaded.value("message").toStdString();
    EXPECT_EQ(loaded.value("title"), "TLM1.3 - Gehalt-Prüfung.tlm");
    for (const Field field : kPointBoxes) {
        const QLineEdit* box = mainWindow.widgets().box(field);
        EXPECT_EQ(loaded.value(box->objectName()), box->text()) << box->objectName().toStdString();
    }
    EXPECT_EQ(loaded.value("TextBT"), in(other(), kYearBeforeTax));
    EXPECT_EQ(loaded.value("TextAT"), in(other(), kYearAfterTax));
    EXPECT_EQ(loaded.value("Label18"), in(other(), kTaxAmount));
    const auto english = englishWindow();
    typeAWorkingYear(*english);
    EXPECT_EQ(loaded.value("TextWorkStat"),
              in(other(), english->widgets().statisticsBox->toPlainText()).replace('\n', '|'));
}

} // namespace
} // namespace tallimo::test
