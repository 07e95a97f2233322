#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <optional>
#include <span>
#include <vector>

#include "app/command_line/report_keys.h"
#include "program_run.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "widget_test_support.h"

// tallimo --report, run as a process without any window system, against the
// main window driven by the keyboard and mouse through the same edits: every
// box, caption and figure of the report is the window's.
namespace tallimo::test {
namespace {

struct Edit {
    const char* key; // as for --set
    const char* text;
};

enum class Start { StartUp, SavedFile };

struct ReportCase {
    const char* name;
    Start start;
    std::vector<Edit> edits;
    const char* locale = "C.UTF-8";
    RegionalSymbols symbols = {u".", u","}; // the locale's, as the window reads them
};

QStringList reportArguments(const std::optional<QString>& file, const std::vector<Edit>& edits) {
    QStringList arguments{QStringLiteral("--report")};
    if (file) {
        arguments << *file;
    }
    for (const Edit& edit : edits) {
        arguments << QStringLiteral("--set") << QStringLiteral("%1=%2").arg(edit.key, edit.text);
    }
    return arguments;
}

// What a user does in the window for one --set: types the text into the
// box, or clicks Off Tax when it is not as asked.
void doInWindow(MainWindow& mainWindow, const Edit& edit) {
    if (QLatin1String(edit.key) == QLatin1String(kOffTaxKey)) {
        QCheckBox* check = mainWindow.widgets().offTaxBox;
        if (check->isChecked() != (QLatin1String(edit.text) == QLatin1String("1"))) {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        }
        return;
    }
    const std::optional<Field> field = editableBoxNamed(QString::fromLatin1(edit.key));
    ASSERT_TRUE(field) << edit.key;
    retype(mainWindow.widgets().box(*field), QString::fromUtf8(edit.text));
}

// The text a field's control shows.
QString shownField(const MainWindow& mainWindow, Field field) {
    if (field == Field::Statistics) {
        return mainWindow.widgets().statisticsBox->toPlainText();
    }
    return mainWindow.widgets().box(field)->text();
}

// A window saves the file that the file cases start from.
QString saveFileFromWindow(const QTemporaryDir& folder) {
    ScriptedDialogs dialogs;
    const auto mainWindow = makeMainWindow(&dialogs);
    for (const Edit& edit : std::vector<Edit>{{"hours-per-day", "8"}, {"save-month", "100"},
                                              {"off-tax", "1"}, {"tax", "25"}}) {
        doInWindow(*mainWindow, edit);
    }
    const QString path = folder.filePath(QStringLiteral("Mein Gehalt.tlm"));
    dialogs.saveAnswer = path.toStdU16String();
    mainWindow->menu().saveSettings->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
    return path;
}

class ReportTable : public testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override {
        const ReportCase& c = GetParam();
        if (c.start == Start::SavedFile) {
            file = saveFileFromWindow(folder);
        }
        mainWindow = std::make_unique<MainWindow>(&dialogs, c.symbols);
        if (file) {
            mainWindow->openSettingsFile(*file);
            ASSERT_TRUE(dialogs.messages.empty());
        }
        for (const Edit& edit : c.edits) {
            doInWindow(*mainWindow, edit);
        }
    }

    ProgramRun report(bool json) {
        const ReportCase& c = GetParam();
        QStringList arguments = reportArguments(file, c.edits);
        if (json) {
            arguments << QStringLiteral("--json");
        }
        // The window here speaks English: so does the report, in the regional format.
        return runProgram(arguments, {.screen = Screen::None,
                                      .environment = {{QStringLiteral("LC_ALL"), QLatin1String(c.locale)},
                                                      {QStringLiteral("LANGUAGE"), QStringLiteral("en")}}});
    }

    QTemporaryDir folder;
    std::optional<QString> file;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_P(ReportTable, JsonHoldsWhatTheWindowShowsAndTheModelsFigures) {
    const ProgramRun run = report(true);
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.outBytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject json = document.object();

    const QJsonObject boxes = json.value(QLatin1String("boxes")).toObject();
    EXPECT_EQ(boxes.size(), static_cast<qsizetype>(kEditableBoxes.size() + kResultBoxes.size() + 1));
    for (const auto& table : {std::span<const BoxKey>(kEditableBoxes), std::span<const BoxKey>(kResultBoxes)}) {
        for (const BoxKey& box : table) {
            ASSERT_TRUE(boxes.value(QLatin1String(box.key)).isString()) << box.key;
            EXPECT_EQ(boxes.value(QLatin1String(box.key)).toString(),
                      shownField(*mainWindow, box.field))
                << box.key;
        }
    }
    EXPECT_EQ(boxes.value(QLatin1String("tax-amount")).toString(),
              mainWindow->widgets().taxAmountLabel->text());
    EXPECT_EQ(json.value(QLatin1String("title")).toString(), mainWindow->windowTitle());
    ASSERT_TRUE(json.value(QLatin1String("off-tax")).isBool());
    EXPECT_EQ(json.value(QLatin1String("off-tax")).toBool(),
              mainWindow->widgets().offTaxBox->isChecked());
    if (file) {
        EXPECT_EQ(json.value(QLatin1String("file")).toString(), *file);
    } else {
        EXPECT_FALSE(json.contains(QLatin1String("file")));
    }

    const StateValues& state = mainWindow->calculator().state();
    const QJsonObject figures = json.value(QLatin1String("figures")).toObject();
    const std::pair<const char*, double> expected[] = {
        {"hours-per-week", state.hoursPerWeek},   {"hours-per-month", state.hoursPerMonth},
        {"hours-per-year", state.hoursPerYear},   {"days-per-month", state.daysPerMonth},
        {"days-per-year", state.daysPerYear},     {"weeks-per-year", state.weeksPerYear},
        {"net-weeks", state.netWeeks},            {"pay-per-hour", state.payPerHour},
        {"pay-per-day", state.payPerDay},         {"pay-per-week", state.payPerWeek},
        {"pay-per-month", state.payPerMonth},     {"pay-per-year", state.payPerYear},
        {"free-days-per-year", state.freeDaysPerYear}, {"save-per-week", state.savePerWeek},
        {"save-per-month", state.savePerMonth},   {"save-per-year", state.savePerYear},
        {"hours-worked-per-year", state.hoursWorkedPerYear},
        {"days-worked-per-year", state.daysWorkedPerYear},
        {"after-saving-per-week", state.afterSavingPerWeek},
        {"after-saving-per-month", state.afterSavingPerMonth},
        {"after-saving-per-year", state.afterSavingPerYear},
        {"before-tax", state.beforeTax},          {"tax-amount", state.taxAmount},
        {"after-tax", state.afterTax},
        {"taxable", state.taxable},               {"tax", state.tax},
        {"contributions", state.contributions},   {"deductions", state.deductions},
        {"marginal-rate", state.marginalRate},
        {"pay-per-two-weeks", state.payPerTwoWeeks}, {"pay-per-four-weeks", state.payPerFourWeeks},
        {"pay-twice-a-month", state.payTwiceAMonth},
        {"payments-per-year", mainWindow->calculator().payTerms().paymentsPerYear},
        {"extra-payments", state.extraPayments},  {"total-pay", state.totalPay},
        {"after-tax-per-payment", state.afterTaxPerPayment},
        {"after-tax-extra-payments", state.afterTaxExtraPayments},
        {"employer-contributions", state.employerContributions},
        {"employer-cost", state.employerCost},
    };
    // And the figures that are null where there is none: the effective
    // rate without a salary, the periods' after tax without pay.
    const std::pair<const char*, std::optional<double>> optional[] = {
        {"effective-rate", state.effectiveRate},
        {"after-tax-per-two-weeks", state.afterTaxPerTwoWeeks},
        {"after-tax-per-four-weeks", state.afterTaxPerFourWeeks},
        {"after-tax-twice-a-month", state.afterTaxTwiceAMonth},
    };
    EXPECT_EQ(figures.size(), static_cast<qsizetype>(std::size(expected) + std::size(optional)));
    for (const auto& [key, value] : optional) {
        if (value) {
            EXPECT_EQ(figures.value(QLatin1String(key)).toDouble(), *value) << key;
        } else {
            EXPECT_TRUE(figures.value(QLatin1String(key)).isNull()) << key;
        }
    }
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(figures.value(QLatin1String(key)).isDouble()) << key;
        // Exactly: the JSON writer gives the shortest text that reads back as the same double.
        EXPECT_EQ(figures.value(QLatin1String(key)).toDouble(), value) << key;
    }
}

// The report's line for a caption: the caption, two blanks, what follows.
std::optional<QString> afterCaption(const QStringList& lines, const QString& caption) {
    const QString start = caption + QStringLiteral("  ");
    for (const QString& line : lines) {
        qsizetype first = 0;
        while (first < line.size() && line[first] == QLatin1Char(' ')) {
            ++first;
        }
        if (line.mid(first).startsWith(start)) {
            return line.mid(first + start.size());
        }
    }
    return std::nullopt;
}

TEST_P(ReportTable, TextShowsEachCaptionWithItsBoxAsTheWindowDoes) {
    const ProgramRun run = report(false);
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    ASSERT_TRUE(run.out.endsWith(QLatin1Char('\n')));
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.front(), mainWindow->windowTitle());

    // Each caption of the window, by its control, and the box beside it.
    const std::pair<const char*, Field> rows[] = {
        {"Label1", Field::HoursPerDay},     {"Label3", Field::DaysPerWeek},
        {"Label2", Field::WeeksPerYear},    {"Label9", Field::HolidaysPerYear},
        {"Label6", Field::PayPerHour},      {"Label4", Field::PayPerDay},
        {"Label5", Field::PayPerWeek},      {"Label7", Field::PayPerMonth},
        {"Label8", Field::PayPerYear},      {"Label10", Field::SavingPerWeek},
        {"Label11", Field::SavingPerMonth}, {"Label12", Field::SavingPerYear},
        {"Label14", Field::BeforeTax},      {"Label17", Field::AfterTax},
    };
    for (const auto& [label, field] : rows) {
        const std::optional<QString> shown = afterCaption(lines, shownText(*mainWindow, label));
        ASSERT_TRUE(shown) << label << " in\n" << run.out.toStdString();
        EXPECT_TRUE(shown->startsWith(shownField(*mainWindow, field)))
            << label << ": " << shown->toStdString();
    }
    // The pay after saving stands level with the weekly, monthly and yearly pay.
    for (const auto& [label, field] : {std::pair{"Label5", Field::PayPerWeekAfterSaving},
                                       std::pair{"Label7", Field::PayPerMonthAfterSaving},
                                       std::pair{"Label8", Field::PayPerYearAfterSaving}}) {
        const QString shown = afterCaption(lines, shownText(*mainWindow, label)).value_or(QString());
        EXPECT_TRUE(shown.endsWith(QStringLiteral("  ") + shownField(*mainWindow, field)))
            << label << ": " << shown.toStdString();
    }
    const QString check = mainWindow->widgets().offTaxBox->isChecked() ? QStringLiteral("[x]")
                                                                       : QStringLiteral("[ ]");
    EXPECT_EQ(afterCaption(lines, mainWindow->widgets().offTaxBox->text()), check);
    EXPECT_EQ(afterCaption(lines, shownText(*mainWindow, "Label15")),
              shownField(*mainWindow, Field::TaxRate) + QLatin1Char(' ') +
                  shownText(*mainWindow, "Label16") + QLatin1Char(' ') +
                  mainWindow->widgets().taxAmountLabel->text());
    // Both lines of the after-saving heading.
    for (const QString& heading :
         mainWindow->widgets().afterSavingHeading->text().split(QLatin1Char('\n'))) {
        EXPECT_TRUE(lines.indexOf(QRegularExpression(QStringLiteral(".*\\s") + QRegularExpression::escape(heading))) > 0) << heading.toStdString();
    }
    // Every statistics line, with the blank that ends it, in the window's order
    // (a line of the report matches as a whole).
    qsizetype from = 0;
    for (const QString& stat : shownField(*mainWindow, Field::Statistics).split(QLatin1Char('\n'))) {
        if (stat.isEmpty()) {
            continue;
        }
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*%1$").arg(QRegularExpression::escape(stat))), from);
        ASSERT_GE(at, from) << stat.toStdString() << " in\n" << run.out.toStdString();
        from = at + 1;
    }
}

// The whole layout once: the groups in the window's order, captions
// right-aligned, the after-saving column under its heading and level with the
// weekly, monthly and yearly pay, the statistics right-aligned as in their box.
TEST(TextReport, LaysTheStartUpFiguresOutLikeTheWindow) {
    const ProgramRun run = runProgram({QStringLiteral("--report")}, {.screen = Screen::None});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8(R"(TLM1.3 - © 2026 Tallimo

Working Times
     Working HOURS per day  7
     Working DAYS per week  5
    Working WEEKS per year  52
  DAYS of Holiday per year  25

Payment                              AFTER
                                     SAVING
          Payment per HOUR  40
           Payment per DAY  280
          Payment per WEEK  1400      1400
         Payment per MONTH  6066.67   6066.67
          Payment per YEAR  72800     72800

Save
             Save per WEEK  0
            Save per MONTH  0
             Save per YEAR  0
                   Off Tax  [ ]

   Working HOURS per week: 0035.00 
  Working HOURS per month: 0137.08 
   Working HOURS per year: 1645.00 
   Working DAYS per month: 0019.58 
    Working DAYS per year: 0235.00 
   Working WEEKS per year: 0047.00 

       Free HOURS per day: 0017.00 
      Free HOURS per week: 0133.00 
       Free DAYS per week: 0002.48 
      Free DAYS per month: 0010.75 
       Free DAYS per year: 0129.00 
       Holidays per month: 0002.08 

Annual Salary
                Before Tax  72,800.00
                Tax Amount  30 % (21,840.00)
                 After Tax   50,960.00

Other pay periods
     Payment every TWO WEEKS  2,800.00
    Payment every FOUR WEEKS  5,600.00
       Payment TWICE a MONTH  3,033.34
   After Tax every TWO WEEKS  1,960.00
  After Tax every FOUR WEEKS  3,920.00
     After Tax TWICE a MONTH  2,123.33
)"));
}

// LANG alone gives the words and the numbers of its language: the report's
// captions and statistics in German, the figures in the German format, and
// the captions still right-aligned in one column.
TEST(TextReport, SpeaksTheLanguageOfLang) {
    const ProgramRun run = runProgram({QStringLiteral("--report")},
                                      {.screen = Screen::None,
                                       .environment = {{QStringLiteral("LC_ALL"), QString()},
                                                       {QStringLiteral("LANGUAGE"), QString()},
                                                       {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8(R"(TLM1.3 - © 2026 Tallimo

Arbeitszeit
  Arbeitsstunden pro Tag  7
   Arbeitstage pro Woche  5
  Arbeitswochen pro Jahr  52
    Urlaubstage pro Jahr  25

Verdienst                          NACH
                                   SPAREN
             Stundenlohn  40
               Tageslohn  280
              Wochenlohn  1400      1400
              Monatslohn  6066.67   6066.67
              Jahreslohn  72800     72800

Sparen
        Sparen pro Woche  0
        Sparen pro Monat  0
         Sparen pro Jahr  0
              Vom Brutto  [ ]

  Arbeitsstunden pro Woche: 0035,00 
  Arbeitsstunden pro Monat: 0137,08 
   Arbeitsstunden pro Jahr: 1645,00 
     Arbeitstage pro Monat: 0019,58 
      Arbeitstage pro Jahr: 0235,00 
    Arbeitswochen pro Jahr: 0047,00 

     Freie Stunden pro Tag: 0017,00 
   Freie Stunden pro Woche: 0133,00 
      Freie Tage pro Woche: 0002,48 
      Freie Tage pro Monat: 0010,75 
       Freie Tage pro Jahr: 0129,00 
     Urlaubstage pro Monat: 0002,08 

Jahresgehalt
                  Brutto  72.800,00
                  Steuer  30 % (21.840,00)
                   Netto   50.960,00

Weitere Zahlungszeiträume
   Lohn alle zwei Wochen  2.800,00
   Lohn alle vier Wochen  5.600,00
   Lohn zweimal im Monat  3.033,34
  Netto alle zwei Wochen  1.960,00
  Netto alle vier Wochen  3.920,00
  Netto zweimal im Monat  2.123,33
)"));
}

// LANGUAGE chooses the words over LANG, for the program's texts and Qt's own
// alike (the help's headings and the version option come from Qt).
TEST(Help, SpeaksTheLanguageOfLanguage) {
    const ProgramRun run = runProgram({QStringLiteral("--help")},
                                      {.screen = Screen::None,
                                       .environment = {{QStringLiteral("LC_ALL"), QString()},
                                                       {QStringLiteral("LANGUAGE"), QStringLiteral("fr")},
                                                       {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    for (const char* line : {"Options :", "  -h, --help              Affiche cette aide.",
                             "  -v, --version           Afficher les informations de version.",
                             "  --set <NOM=TEXTE>       Avec --report\u00a0: saisit d’abord TEXTE dans le champ"}) {
        EXPECT_TRUE(run.out.split('\n').contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
    }
}

// A language the program does not know is passed over for the next one.
TEST(Help, SpeaksTheFirstLanguageItHas) {
    for (const char* language : {"xx:fr", "zz_ZZ:fr"}) {
        const ProgramRun run = runProgram({QStringLiteral("--help")},
                                          {.screen = Screen::None,
                                           .environment = {{QStringLiteral("LC_ALL"), QString()},
                                                           {QStringLiteral("LANGUAGE"), QLatin1String(language)},
                                                           {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}}});
        ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.split('\n').contains(QStringLiteral("Options :"))) << language << "\n"
                                                                                << run.out.toStdString();
    }
}

// The help fits a terminal of 80 columns in every language; the first line
// names the program as it was started, whatever its path.
TEST(Help, FitsEightyColumnsInEveryLanguage) {
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        const ProgramRun run = runProgram({QStringLiteral("--help")},
                                          {.screen = Screen::None,
                                           .environment = {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
                                                           {QStringLiteral("LANGUAGE"), QLatin1String(language)}}});
        ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
        const QStringList lines = run.out.split(QLatin1Char('\n')).mid(1);
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), 80) << line.toStdString();
        }
    }
}

// JSON has no infinity: a figure beyond the range of a number is null, and
// the rest of the report stays readable.
TEST(JsonReport, AFigureBeyondTheRangeOfANumberIsNull) {
    const ProgramRun run = runProgram(
        {QStringLiteral("--report"), QStringLiteral("--json"), QStringLiteral("--set"), QStringLiteral("pay-hour=1e400")},
        {.screen = Screen::None});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.outBytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonObject figures = json.value(QLatin1String("figures")).toObject();
    EXPECT_TRUE(figures.value(QLatin1String("pay-per-hour")).isNull()) << run.out.toStdString();
    EXPECT_TRUE(figures.value(QLatin1String("pay-per-year")).isNull());
    EXPECT_EQ(figures.value(QLatin1String("hours-per-week")).toDouble(), 35);
    EXPECT_EQ(json.value(QLatin1String("boxes")).toObject().value(QLatin1String("before-tax")).toString(),
              QLatin1String("Overflow"));
}

// A file name that is not UTF-8 is named in valid UTF-8, each byte that
// does not decode as U+FFFD, as the window's title shows it: a strict JSON
// reader takes neither invalid UTF-8 nor an escaped lone surrogate.
TEST(JsonReport, ANameThatIsNotUtf8IsValidUtf8) {
    const TempFolder folder;
    Calculator calculator;
    calculator.startUp();
    ASSERT_TRUE(folder.write("\xff\xfe.tlm", WriteSettings(calculator)));
    // The shell hands the program the name's very bytes.
    const ProgramRun run = runProgram(
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --report --json \"$1/$(printf '\\377\\376.tlm')\""),
         QStringLiteral(TALLIMO_PROGRAM), QString::fromStdString(folder.root().string())},
        {.screen = Screen::None, .program = QStringLiteral("/bin/sh")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();

    QStringDecoder strictUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = strictUtf8.decode(run.outBytes);
    EXPECT_FALSE(strictUtf8.hasError()) << run.outBytes.toStdString();
    EXPECT_FALSE(run.outBytes.contains("\\ud")) << run.outBytes.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(decoded.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    for (const char* key : {"file", "title"}) {
        EXPECT_TRUE(json.value(QLatin1String(key)).toString().isValidUtf16()) << key;
    }
    EXPECT_EQ(json.value(QLatin1String("file")).toString(),
              QString::fromStdString(folder.root().string()) + QString::fromUtf8("/\uFFFD\uFFFD.tlm"));
    EXPECT_EQ(json.value(QLatin1String("title")).toString(), QString::fromUtf8("TLM1.3 - \uFFFD\uFFFD.tlm"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportTable,
    testing::Values(
        ReportCase{"StartUpFigures", Start::StartUp, {}},
        ReportCase{"WeeklyPay1500", Start::StartUp, {{"pay-week", "1500"}}},
        ReportCase{"MonthlySaving100", Start::StartUp, {{"save-month", "100"}}},
        ReportCase{"HoursPerDay8", Start::StartUp, {{"hours-per-day", "8"}}},
        ReportCase{"OffTaxAfterWeeklySaving20", Start::StartUp, {{"save-week", "20"}, {"off-tax", "1"}}},
        ReportCase{"WeeklySaving20AfterOffTax", Start::StartUp, {{"off-tax", "1"}, {"save-week", "20"}}},
        // The edits run in the order given: the other order ends on another hourly rate.
        ReportCase{"HourlyPayAfterWeeklyPay", Start::StartUp, {{"pay-week", "1500"}, {"pay-hour", "45"}}},
        // An empty box reads as 0, as in the window.
        ReportCase{"EmptyWeeklyPay", Start::StartUp, {{"pay-week", ""}}},
        ReportCase{"YearlyPayThenTax", Start::StartUp, {{"pay-year", "80000"}, {"tax", "42.5"}, {"holidays", "30"}}},
        ReportCase{"SavedFile", Start::SavedFile, {}},
        // The title marks the loaded file as changed after an edit.
        ReportCase{"SavedFileThenWeeklyPay", Start::SavedFile, {{"pay-week", "1500"}, {"off-tax", "0"}}},
        ReportCase{"GermanRegionalFormat", Start::StartUp, {{"pay-month", "6000"}}, "de_DE.UTF-8",
                   {u",", u"."}},
        ReportCase{"FrenchRegionalFormat", Start::SavedFile, {}, "fr_FR.UTF-8", {u",", u"\u202F"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
