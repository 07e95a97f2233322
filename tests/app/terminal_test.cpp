#include "app/command_line/terminal.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "model/calculator.h"
#include "program_run.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"

// What reaches a terminal: a control character from a settings file, a
// --set text or a file's name is shown written out, as ls and git show it,
// and never reaches the terminal to be obeyed (a title change, a clipboard
// write).
namespace tallimo::test {
namespace {

struct EscapeCase {
    const char* name;
    std::u16string text;
    QString shown;
};

class TerminalEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalEscaping, ShowsEachControlCharacterWrittenOut) {
    const EscapeCase& c = GetParam();
    const QString text = QString::fromStdU16String(c.text);
    EXPECT_EQ(Terminal::escaped(text), c.shown);
    // Escaping twice changes nothing: a text is escaped once, wherever.
    EXPECT_EQ(Terminal::escaped(c.shown), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalEscaping,
    testing::Values(
        EscapeCase{"PlainText", u"Payment per WEEK 1500", "Payment per WEEK 1500"},
        EscapeCase{"TitleChange", u"\x1b]0;owned\x07", "\\e]0;owned\\x07"},
        EscapeCase{"ClipboardWrite", u"30\x1b]52;c;aGk=\x07", "30\\e]52;c;aGk=\\x07"},
        EscapeCase{"ColourSequence", u"\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m"},
        EscapeCase{"LineBreaksAndTabs", u"a\nb\r\tc", "a\\nb\\r\\tc"},
        EscapeCase{"NulBackspaceAndDel", std::u16string(u"x\0y\x08z\x7f", 6), "x\\x00y\\x08z\\x7f"},
        EscapeCase{"C1Controls", u"\x9b" u"31m\x85", "\\u009b31m\\u0085"},
        EscapeCase{"ByteOfANameThatIsNotUtf8", u"gr\xdcf6\xdcdf" u"e.tlm", QString::fromUtf8("gr\uFFFD\uFFFDe.tlm")},
        EscapeCase{"PrintableTextStays", u"Gehälter C:\\pay €½ \u00a0", QString::fromUtf16(u"Gehälter C:\\pay €½ \u00a0")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalLines, KeepTheLineBreaksAndEscapeEachLine) {
    EXPECT_EQ(Terminal::escapedLines(u"Title \x1b]0;x\x07\nsecond\tline\n"), "Title \\e]0;x\\x07\nsecond\\tline\n");
    EXPECT_EQ(Terminal::escapedLines(u"\n\n"), "\n\n");
    EXPECT_EQ(Terminal::escapedLines(u""), "");
}

// Whether bytes hold anything a terminal would obey: a C0 control other than
// the line feed, DEL, or a C1 control (UTF-8 0xC2 0x80..0x9F).
bool holdsControls(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F ||
            (byte == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F)) {
            return true;
        }
    }
    return false;
}

// A tax rate that a terminal would take as a title change and a clipboard
// write; the calculator reads 30 from it.
const std::u16string kHostileTax = u"30\x1b]0;owned\x07\x1b]52;c;aGk=\x07";
constexpr char kHostileTaxShown[] = "30\\e]0;owned\\x07\\e]52;c;aGk=\\x07";

class TerminalTexts : public testing::Test {
protected:
    // A settings file whose tax box holds kHostileTax, as a save writes it.
    QString hostileFile() {
        Calculator calculator;
        calculator.startUp();
        calculator.assign(Field::TaxRate, kHostileTax);
        EXPECT_TRUE(folder.write("hostile.tlm", WriteSettings(calculator)));
        return QString::fromStdU16String(folder.path16("hostile.tlm"));
    }

    static ProgramRun run(const QStringList& arguments) {
        const ProgramRun run = runProgram(arguments, {.screen = Screen::None});
        EXPECT_TRUE(run.normalExit);
        return run;
    }

    TempFolder folder;
};

TEST_F(TerminalTexts, AReportShowsTheControlsOfABoxFromAFile) {
    const ProgramRun report = run({QStringLiteral("--report"), hostileFile()});
    EXPECT_EQ(report.exitStatus, 0) << report.err.toStdString();
    EXPECT_FALSE(holdsControls(report.outBytes)) << report.outBytes.toStdString();
    EXPECT_TRUE(report.out.contains(QStringLiteral("Tax Amount  %1 % (21,840.00)").arg(kHostileTaxShown)))
        << report.out.toStdString();
}

TEST_F(TerminalTexts, AReportShowsTheControlsOfASetText) {
    // A settings file holds 8-bit characters; a --set text may hold a C1
    // control as well (CSI, which some terminals obey as ESC [ does).
    const ProgramRun report = run({QStringLiteral("--report"), QStringLiteral("--set"),
                                   QStringLiteral("tax=") + QString::fromStdU16String(kHostileTax + u"\x9b" u"2J")});
    EXPECT_EQ(report.exitStatus, 0) << report.err.toStdString();
    EXPECT_FALSE(holdsControls(report.outBytes)) << report.outBytes.toStdString();
    EXPECT_TRUE(report.out.contains(QLatin1String(kHostileTaxShown) + QLatin1String("\\u009b2J")))
        << report.out.toStdString();
}

// JSON has escapes of its own: the text comes back whole to a JSON reader,
// and a C1 control or DEL is escaped as well.
TEST_F(TerminalTexts, JsonEscapesTheControlsItsOwnWay) {
    const std::u16string hostile = kHostileTax + u"\x9b" u"2J\x7f";
    const ProgramRun report = run({QStringLiteral("--report"), hostileFile(), QStringLiteral("--json"),
                                   QStringLiteral("--set"), QStringLiteral("pay-week=") + QString::fromStdU16String(hostile)});
    EXPECT_EQ(report.exitStatus, 0) << report.err.toStdString();
    EXPECT_FALSE(holdsControls(report.outBytes)) << report.outBytes.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(report.outBytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << report.out.toStdString();
    const QJsonObject boxes = json.value(QLatin1String("boxes")).toObject();
    EXPECT_EQ(boxes.value(QLatin1String("tax")).toString(), QString::fromStdU16String(kHostileTax));
    EXPECT_EQ(boxes.value(QLatin1String("pay-week")).toString(), QString::fromStdU16String(hostile));
}

// --compare prints what --report prints and more: the files' names head its
// columns, and a hostile name or box is shown escaped there too, in the text
// and in the JSON; its output is checked as the report's is.
TEST_F(TerminalTexts, ACompareShowsTheControlsOfANameAndABox) {
    const QString hostile = hostileFile();
    const QString named = QString::fromStdU16String(folder.path16("pay\x1b]0;owned\x07.tlm"));
    ASSERT_TRUE(QFile::copy(hostile, named));

    const ProgramRun text = run({QStringLiteral("--compare"), hostile, named});
    EXPECT_EQ(text.exitStatus, 0) << text.err.toStdString();
    EXPECT_FALSE(holdsControls(text.outBytes)) << text.outBytes.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("pay\\e]0;owned\\x07.tlm"))) << text.out.toStdString();

    const ProgramRun json = run({QStringLiteral("--compare"), hostile, named, QStringLiteral("--json")});
    EXPECT_EQ(json.exitStatus, 0) << json.err.toStdString();
    EXPECT_FALSE(holdsControls(json.outBytes)) << json.outBytes.toStdString();
    QJsonParseError error;
    const QJsonObject columns = QJsonDocument::fromJson(json.outBytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    const QJsonObject second = columns.value(QLatin1String("columns")).toArray().at(1).toObject();
    EXPECT_EQ(second.value(QLatin1String("file")).toString(), named);

    for (const QStringList& arguments : {QStringList{QStringLiteral("--compare"), hostile},
                                         QStringList{QStringLiteral("--compare"), hostile, QStringLiteral("--json")}}) {
        const ProgramRun full = runProgram(arguments, {.screen = Screen::None, .outputFile = QStringLiteral("/dev/full")});
        EXPECT_EQ(full.exitStatus, 1) << arguments.join(u' ').toStdString();
        EXPECT_EQ(full.err, QStringLiteral("tallimo: cannot write the output (No space left on device)\n"));
    }
}

// The columns are laid out by the names as they are shown: a name with
// controls and a line break gives the table that a name made of the shown
// characters gives.
TEST_F(TerminalTexts, ACompareLaysOutANameAsItIsShown) {
    const QString hostile = hostileFile();
    const QString named = QString::fromStdU16String(folder.path16("pay\x1b]0;owned\x07\n.tlm"));
    const QString plain = QString::fromStdU16String(folder.path16("pay\\e]0;owned\\x07\\n.tlm"));
    ASSERT_TRUE(QFile::copy(hostile, named));
    ASSERT_TRUE(QFile::copy(hostile, plain));

    const ProgramRun withControls = run({QStringLiteral("--compare"), hostile, named});
    const ProgramRun shownAlike = run({QStringLiteral("--compare"), hostile, plain});
    EXPECT_EQ(withControls.exitStatus, 0) << withControls.err.toStdString();
    EXPECT_EQ(shownAlike.exitStatus, 0) << shownAlike.err.toStdString();
    EXPECT_EQ(withControls.out, shownAlike.out);
}

struct MessageCase {
    const char* name;
    QStringList arguments; // "{folder}" stands for a temporary folder
    int exitStatus;
    QString errPart;
};

class TerminalMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(TerminalMessages, NameWhatWasGivenOnOneLineWithItsControlsShown) {
    const MessageCase& c = GetParam();
    const TempFolder folder;
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("{folder}"), QString::fromStdString(folder.root().string()));
    const ProgramRun run = runProgram(arguments, {.screen = Screen::None});
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    const QByteArray err = run.err.toUtf8();
    EXPECT_FALSE(holdsControls(err)) << err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString(c.errPart).replace(
        QStringLiteral("{folder}"), QString::fromStdString(folder.root().string()))))
        << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalMessages,
    testing::Values(
        MessageCase{"MissingFile", {"--report", "{folder}/pay\x1b]0;owned\x07\n.tlm"}, 1,
                    "tallimo: {folder}/pay\\e]0;owned\\x07\\n.tlm: File can't be loaded. File not found."},
        MessageCase{"UnknownName", {"--report", "--set", "pay\x1b[2J=1\n2"}, 2,
                    "tallimo: --set 'pay\\e[2J=1\\n2' names no box"},
        MessageCase{"OffTaxNeitherOneNorZero", {"--report", "--set", "off-tax=\x1b[5m"}, 2,
                    "tallimo: --set 'off-tax=\\e[5m': off-tax takes 1 or 0"},
        MessageCase{"UnknownOption", {"--report", "--x\x1b]0;owned\x07"}, 2,
                    "tallimo: Unknown option '--x\\e]0;owned\\x07'."},
        MessageCase{"NeedWithoutEquals", {"--report", "--need", "after\x1b[2J\nmonth"}, 2,
                    "tallimo: --need 'after\\e[2J\\nmonth' is not TARGET=AMOUNT"},
        MessageCase{"NeedBadAmount", {"--report", "--need", "after-tax-month=1\x1b[5m\n"}, 2,
                    "tallimo: --need 'after-tax-month=1\\e[5m\\n': '1\\e[5m\\n' is not an amount"},
        MessageCase{"NeedUnknownTarget", {"--report", "--need", "\x1b]0;owned\x07=1"}, 2,
                    "tallimo: --need '\\e]0;owned\\x07=1' names no target"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
