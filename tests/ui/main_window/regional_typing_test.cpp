#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "widget_test_support.h"

// Numbers typed and pasted as people write them in their regional format
// (the build runs this file under LC_ALL=C, de_DE.UTF-8 and fr_FR.UTF-8):
// the box shows the text it reads, in the one form that files hold.
namespace tallimo::test {
namespace {

enum class Way { Typed, Pasted };

struct Entry {
    Field field;
    Way way;
    QString keys;     // typed key by key, or pasted at once
    QString boxText;  // what the box then shows and reads
    QString beforeTax; // the annual salary that follows
    QString afterTax;
};

const QString kNarrow(QChar(0x202F));
const QString kNoBreak(QChar(0x00A0));

// Start-up: 40 an hour, 7 hours a day, 5 days a week, 52 weeks, 30 % tax. A
// pay per month goes back to a pay per hour of whole cents: 3200.50 a month
// is 21.10 an hour, 38,402 a year.
const std::vector<Entry> kEnglish = {
    {Field::PayPerMonth, Way::Typed, "3200.50", "3200.50", "38,402.00", " 26,881.40"},
    {Field::PayPerMonth, Way::Typed, "1,500", "1500", "17,999.80", " 12,599.86"},
    {Field::PayPerMonth, Way::Pasted, "3,200.50", "3200.50", "38,402.00", " 26,881.40"},
    {Field::HoursPerDay, Way::Typed, "7.5", "7.5", "78,000.00", " 54,600.00"},
    {Field::TaxRate, Way::Typed, "20.5", "20.5", "72,800.00", " 57,876.00"},
    // Other characters go in as typed and read as before.
    {Field::HoursPerDay, Way::Typed, "7 5", "7 5", "780,000.00", " 546,000.00"},
};

const std::vector<Entry> kGerman = {
    {Field::PayPerMonth, Way::Typed, "3.200,50", "3200.50", "38.402,00", " 26.881,40"},
    {Field::PayPerMonth, Way::Typed, "3200,50", "3200.50", "38.402,00", " 26.881,40"},
    {Field::PayPerMonth, Way::Pasted, "3.200,50", "3200.50", "38.402,00", " 26.881,40"},
    {Field::HoursPerDay, Way::Typed, "7,5", "7.5", "78.000,00", " 54.600,00"},
    {Field::TaxRate, Way::Typed, "20,5", "20.5", "72.800,00", " 57.876,00"},
    // "." out of habit is the grouping mark: the box shows what it reads.
    {Field::HoursPerDay, Way::Typed, "7.5", "75", "780.000,00", " 546.000,00"},
    {Field::PayPerYear, Way::Pasted, "12.000", "12000", "11.993,80", " 8.395,66"},
};

const std::vector<Entry> kFrench = {
    {Field::PayPerMonth, Way::Typed, "3 200,50", "3200.50", "38" + kNarrow + "402,00", " 26" + kNarrow + "881,40"},
    {Field::PayPerMonth, Way::Pasted, "3" + kNarrow + "200,50", "3200.50", "38" + kNarrow + "402,00",
     " 26" + kNarrow + "881,40"},
    {Field::PayPerMonth, Way::Pasted, "3" + kNoBreak + "200,50", "3200.50", "38" + kNarrow + "402,00",
     " 26" + kNarrow + "881,40"},
    {Field::HoursPerDay, Way::Typed, "7,5", "7.5", "78" + kNarrow + "000,00", " 54" + kNarrow + "600,00"},
    // French users also write "." as the decimal point.
    {Field::HoursPerDay, Way::Typed, "7.5", "7.5", "78" + kNarrow + "000,00", " 54" + kNarrow + "600,00"},
    {Field::TaxRate, Way::Typed, "20,5", "20.5", "72" + kNarrow + "800,00", " 57" + kNarrow + "876,00"},
};

const std::vector<Entry>& entriesHere() {
    const QString name = QLocale::system().name();
    if (name == "de_DE") return kGerman;
    if (name == "fr_FR") return kFrench;
    EXPECT_EQ(name, "C");
    return kEnglish;
}

// The regional grouping mark as a key.
QString groupingKey() {
    const QString name = QLocale::system().name();
    return name == "de_DE" ? "." : name == "fr_FR" ? " " : ",";
}

void enter(QLineEdit* box, const Entry& entry) {
    if (entry.way == Way::Typed) {
        retype(box, entry.keys);
    } else {
        QApplication::clipboard()->setText(entry.keys);
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RegionalTyping, KeysAndPastesGoInAsTheBoxReadsThem) {
    for (const Entry& entry : entriesHere()) {
        MainWindow window;
        showActive(window);
        QLineEdit* box = window.widgets().box(entry.field);
        enter(box, entry);
        SCOPED_TRACE(entry.keys.toStdString());
        EXPECT_EQ(box->text(), entry.boxText);
        EXPECT_EQ(window.widgets().box(Field::BeforeTax)->text(), entry.beforeTax);
        EXPECT_EQ(window.widgets().box(Field::AfterTax)->text(), entry.afterTax);
    }
}

TEST(RegionalTyping, AGroupingMarkIsAKeyThatDoesNothing) {
    MainWindow window;
    showActive(window);
    QLineEdit* box = window.widgets().box(Field::PayPerWeek);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    const QSignalSpy changes(box, &QLineEdit::textChanged);
    const QSignalSpy shown(window.widgets().box(Field::PayPerYear), &QLineEdit::textChanged);

    QTest::keyClicks(box, groupingKey());

    EXPECT_EQ(box->text(), "1400");
    EXPECT_EQ(box->selectedText(), "1400");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(window.isWindowModified());
}

const char* const kQtContext = "QLineEdit";
const char* const kQtPaste = "&Paste";

TEST(RegionalTyping, TheContextMenusPasteChangesTheMarks) {
    const Entry& entry = entriesHere().front();
    QApplication::clipboard()->setText(entry.keys);
    MainWindow window;
    showActive(window);
    QLineEdit* box = window.widgets().box(entry.field);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    bool pasted = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QCoreApplication::translate(kQtContext, kQtPaste))) {
                action->trigger();
                pasted = true;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);

    EXPECT_TRUE(pasted);
    EXPECT_EQ(box->text(), "3200.50");
}

// What a file holds depends only on the box texts, not on the keys that
// put them there.
TEST(RegionalTyping, FilesHoldTheBoxTextsAsBefore) {
    QTemporaryDir folder;
    ScriptedDialogs regionalDialogs;
    MainWindow regional(&regionalDialogs);
    showActive(regional);
    for (const Entry& entry : entriesHere()) {
        enter(regional.widgets().box(entry.field), entry);
    }
    regionalDialogs.saveAnswer = folder.filePath("regional.tlm").toStdU16String();
    QTest::keyClick(regional.widgets().box(Field::HoursPerDay), Qt::Key_S, Qt::ControlModifier);

    // The same box texts given as a program gives them, which no mark
    // changes.
    ScriptedDialogs plainDialogs;
    MainWindow plain(&plainDialogs);
    showActive(plain);
    for (const Entry& entry : entriesHere()) {
        plain.widgets().box(entry.field)->setText(entry.boxText);
    }
    plainDialogs.saveAnswer = folder.filePath("plain.tlm").toStdU16String();
    QTest::keyClick(plain.widgets().box(Field::HoursPerDay), Qt::Key_S, Qt::ControlModifier);

    const QByteArray bytes = bytesOf(folder.filePath("regional.tlm"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, bytesOf(folder.filePath("plain.tlm")));
}

} // namespace
} // namespace tallimo::test
