/*
 * Drives a main window the way assistive tools do, through Qt's accessible editable-text
 * interface, the Value text and the Off Tax actions, and checks what it then shows. A second
 * window, typed, gets the same change by keys through retype or by a mouse click and is the
 * reference. Shown snapshots every text and the tick so two windows, or one window before and
 * after, compare in a single EXPECT_EQ. The fixture shows both windows before each test; the edit
 * table test builds fresh ones for each edit.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QSignalSpy>

#include <array>
#include <functional>
#include <string>

#include "widget_test_support.h"

// Voice control, dictation and on-screen keyboards change the boxes through
// the accessibility interface rather than by keys: the window must follow
// them as it follows typing, and its results must not take their writes.
namespace tallimo::test {
namespace {

// A missing interface records a non-fatal failure but still returns null, so each caller decides
// whether to go on.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(node, nullptr);
    return node;
}

// Null both when the widget has no accessible node and when its node offers no editing, as the
// result boxes are expected not to.
QAccessibleEditableTextInterface* editable(QWidget* box) {
    QAccessibleInterface* node = accessible(box);
    return node != nullptr ? node->editableTextInterface() : nullptr;
}

// The count comes from the accessible text interface, the same one a tool uses for its offsets,
// and serves as the end offset for whole-text replace and delete.
int characterCount(QWidget* box) { return accessible(box)->textInterface()->characterCount(); }

// Every text the window shows, and the Off Tax tick.
struct Shown {
    std::array<QString, kFieldCount> texts;
    bool offTax = false;
    bool operator==(const Shown&) const = default;
};

// The statistics box is read as plain text because box() serves only the line edits; slots are
// filled by indexOf, so two snapshots line up field by field.
Shown shown(const MainWindow& mainWindow) {
    Shown result;
    for (Field field : kAllFields) {
        result.texts[indexOf(field)] = field == Field::Statistics
                                           ? mainWindow.widgets().statisticsBox->toPlainText()
                                           : mainWindow.widgets().box(field)->text();
    }
    result.offTax = mainWindow.widgets().offTaxBox->isChecked();
    return result;
}

// Lets googletest print a Shown readably when a comparison of two snapshots fails.
void PrintTo(const Shown& shown, std::ostream* out) {
    for (const QString& text : shown.texts) {
        *out << '"' << text.toStdString() << "\" ";
    }
    *out << (shown.offTax ? "ticked" : "clear");
}

class AssistiveTools : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        ASSERT_NO_FATAL_FAILURE(showActive(*typed));
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    std::unique_ptr<MainWindow> typed = makeMainWindow(); // the same changes made by keys
};

// A change made through the interface, and the keys that make the same
// change to the box's start-up text.
struct ToolEdit {
    const char* name;
    Field field;
    std::function<void(QAccessibleEditableTextInterface&, int count)> change;
    QString keys; // typed after selecting the whole text
};

// Each keys string is the whole text the tool edit leaves, which fixes the start-up text it
// assumes: inserting ".5" at offset 2 giving "40.5" means an hourly pay of "40", deleting offset 1
// to 2 giving "5" means "52" weeks, and inserting "12" at 0 giving "120" means a monthly saving of
// "0".
const ToolEdit kEdits[] = {
    {"set the weekly pay", Field::PayPerWeek,
     [](QAccessibleEditableTextInterface& box, int count) { box.replaceText(0, count, "1500"); },
     "1500"},
    {"set the hours per day", Field::HoursPerDay,
     [](QAccessibleEditableTextInterface& box, int count) { box.replaceText(0, count, "8"); }, "8"},
    {"insert into the hourly pay", Field::PayPerHour,
     [](QAccessibleEditableTextInterface& box, int) { box.insertText(2, ".5"); }, "40.5"},
    {"delete from the weeks per year", Field::WeeksPerYear,
     [](QAccessibleEditableTextInterface& box, int) { box.deleteText(1, 2); }, "5"},
    {"insert into the monthly saving", Field::SavingPerMonth,
     [](QAccessibleEditableTextInterface& box, int) { box.insertText(0, "12"); }, "120"},
    {"set the tax rate", Field::TaxRate,
     [](QAccessibleEditableTextInterface& box, int count) { box.replaceText(0, count, "25"); },
     "25"},
    {"clear the yearly pay", Field::PayPerYear,
     [](QAccessibleEditableTextInterface& box, int count) { box.deleteText(0, count); }, ""},
};

TEST_F(AssistiveTools, AChangeThroughTheInterfaceLeavesTheFiguresThatTypingLeaves) {
    for (const ToolEdit& edit : kEdits) {
        SCOPED_TRACE(edit.name);
        // Fresh windows per edit, so every edit starts from the start-up texts the keys column
        // assumes rather than from the previous edit's figures.
        mainWindow = makeMainWindow();
        typed = makeMainWindow();
        const Shown before = shown(*mainWindow);
        QLineEdit* box = mainWindow->widgets().box(edit.field);
        QAccessibleEditableTextInterface* tool = editable(box);
        ASSERT_NE(tool, nullptr);
        QSignalSpy changes(box, &QLineEdit::textChanged);

        edit.change(*tool, characterCount(box));
        retype(typed->widgets().box(edit.field), edit.keys);

        // A tool's replace must arrive as one change, not as a clear followed by an insert.
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(box->text(), edit.keys);
        EXPECT_EQ(shown(*mainWindow), shown(*typed));
        EXPECT_NE(shown(*mainWindow), before); // the other figures followed
    }
}

// The figures come through the rounded hourly pay: 1500 / 35 = 42.857 shows as 42.86, 42.86 × 35 ×
// 52 = 78,005.20 a year and 78,005.20 / 12 = 6500.43 a month, not 1500 × 52 = 78,000.
TEST_F(AssistiveTools, TheWeeklyPaySetTo1500GivesTheTypedFigures) {
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    editable(weekly)->replaceText(0, characterCount(weekly), "1500");
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerHour)->text(), "42.86");
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerMonth)->text(), "6500.43");
    EXPECT_EQ(mainWindow->widgets().box(Field::BeforeTax)->text(), "78,005.20");
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerWeek)->text(), "1500");
}

// Each way a tool writes a text.
using Write = std::function<void(QAccessibleInterface&, int count)>;
// The first three need the editable-text interface; "value" goes through setText on the node
// itself and so can be tried on any node.
const std::pair<const char*, Write> kWrites[] = {
    {"replace", [](QAccessibleInterface& node, int count) {
         node.editableTextInterface()->replaceText(0, count, "999");
     }},
    {"insert", [](QAccessibleInterface& node, int) { node.editableTextInterface()->insertText(0, "9"); }},
    {"delete", [](QAccessibleInterface& node, int count) { node.editableTextInterface()->deleteText(0, count); }},
    {"value", [](QAccessibleInterface& node, int) { node.setText(QAccessible::Value, "999"); }},
};

TEST_F(AssistiveTools, TheResultsRefuseEveryWrite) {
    const Field results[] = {Field::PayPerWeekAfterSaving,
                             Field::PayPerMonthAfterSaving,
                             Field::PayPerYearAfterSaving,
                             Field::BeforeTax,
                             Field::AfterTax,
                             Field::Statistics};
    const Shown before = shown(*mainWindow);
    for (Field field : results) {
        QWidget* box = field == Field::Statistics
                           ? static_cast<QWidget*>(mainWindow->widgets().statisticsBox)
                           : mainWindow->widgets().box(field);
        QAccessibleInterface* node = accessible(box);
        ASSERT_NE(node, nullptr);
        // A result box offers no editing at all, so that a tool's write
        // fails instead of seeming to succeed; the statistics take a write
        // back.
        if (field != Field::Statistics) {
            EXPECT_EQ(node->editableTextInterface(), nullptr) << box->objectName().toStdString();
        }
        EXPECT_TRUE(node->state().readOnly);
        EXPECT_FALSE(node->state().editable);
        for (const auto& [how, write] : kWrites) {
            SCOPED_TRACE(std::string(how) + " " + box->objectName().toStdString());
            // The editing writes are skipped where no editable interface exists; the Value write
            // is tried on every result.
            if (node->editableTextInterface() == nullptr && std::string(how) != "value") {
                continue;
            }
            write(*node, characterCount(box));
            EXPECT_EQ(shown(*mainWindow), before);
            // Reading back through the interface must give the old text too, so a tool does not
            // see its refused write as applied.
            EXPECT_EQ(node->textInterface()->text(0, characterCount(box)),
                      before.texts[indexOf(field)]);
        }
    }
}

TEST_F(AssistiveTools, TheRefusedResultStillFollowsTheInputs) {
    QLineEdit* beforeTax = mainWindow->widgets().box(Field::BeforeTax);
    accessible(beforeTax)->setText(QAccessible::Value, "1");
    retype(mainWindow->widgets().box(Field::PayPerHour), "50");
    // 50 an hour × 35 hours × 52 weeks = 91,000.00, so the refused "1" neither stayed nor stopped
    // the box from being recalculated.
    EXPECT_EQ(beforeTax->text(), "91,000.00");
}

// The actions a tool finds on Off Tax (Toggle, and Press where offered),
// each of which must tick or clear it and recalculate as a click does.
TEST_F(AssistiveTools, OffTaxActionsRecalculateAsAClickDoes) {
    // Both windows get the same saving first, so the click-by-click comparison below starts from
    // equal figures.
    retype(mainWindow->widgets().box(Field::SavingPerWeek), "100");
    retype(typed->widgets().box(Field::SavingPerWeek), "100");
    QCheckBox* offTax = mainWindow->widgets().offTaxBox;
    QAccessibleActionInterface* actions = accessible(offTax)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggle, Press, Toggle: each flips the tick, so it alternates; Press is skipped where the box
    // does not offer it.
    for (const QString& action : {QAccessibleActionInterface::toggleAction(),
                                  QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::toggleAction()}) {
        if (!actions->actionNames().contains(action)) {
            continue;
        }
        SCOPED_TRACE(action.toStdString());
        const QString afterTaxBefore = mainWindow->widgets().box(Field::AfterTax)->text();

        // The wait below compares with typed, which has not yet been clicked and so still holds
        // the old state.
        actions->doAction(action);
        // Press clicks with the short delay of an animated click.
        QTRY_COMPARE(offTax->isChecked(), !typed->widgets().offTaxBox->isChecked());
        // The reference window gets a real mouse click 4 pixels in from the left edge at half the
        // box's height.
        QTest::mouseClick(typed->widgets().offTaxBox, Qt::LeftButton, {},
                          QPoint(4, typed->widgets().offTaxBox->height() / 2));

        EXPECT_EQ(shown(*mainWindow), shown(*typed));
        EXPECT_NE(mainWindow->widgets().box(Field::AfterTax)->text(), afterTaxBefore);
    }
}

} // namespace
} // namespace tallimo::test
