#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>

#include <optional>
#include <vector>

#include "ui/about/about_window.h"
#include "ui/widgets/banner_picture.h"
#include "widget_test_support.h"

// What a screen reader finds in the windows: the accessible tree that Qt
// builds from the widgets, walked from the window down.
namespace tallimo::test {
namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QString value;
    QAccessible::State state;
    QObject* object;
};

QString valueOf(QAccessibleInterface* node) {
    // Text boxes give their text through the text interface, others as the
    // value text.
    if (QAccessibleTextInterface* text = node->textInterface()) {
        return text->text(0, text->characterCount());
    }
    return node->text(QAccessible::Value);
}

void collect(QAccessibleInterface* node, std::vector<Node>& into) {
    into.push_back({node->role(), node->text(QAccessible::Name), valueOf(node), node->state(),
                    node->object()});
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            collect(child, into);
        }
    }
}

std::vector<Node> accessibleTree(QWidget& window) {
    std::vector<Node> nodes;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    EXPECT_NE(root, nullptr);
    if (root != nullptr) {
        collect(root, nodes);
    }
    return nodes;
}

// The nodes of the tree with this name, of one role or of any.
std::vector<Node> named(const std::vector<Node>& nodes, const QString& name,
                        std::optional<QAccessible::Role> role = std::nullopt) {
    std::vector<Node> found;
    for (const Node& node : nodes) {
        if (node.name == name && (!role || node.role == *role)) {
            found.push_back(node);
        }
    }
    return found;
}

struct NamedBox {
    const char* name; // the label beside the box, as a reader speaks it
    Field field;
};

// Every box of the window, by the name a reader gives it.
constexpr NamedBox kBoxes[] = {
    {"Working HOURS per day", Field::HoursPerDay},
    {"Working DAYS per week", Field::DaysPerWeek},
    {"Working WEEKS per year", Field::WeeksPerYear},
    {"DAYS of Holiday per year", Field::HolidaysPerYear},
    {"Payment per HOUR", Field::PayPerHour},
    {"Payment per DAY", Field::PayPerDay},
    {"Payment per WEEK", Field::PayPerWeek},
    {"Payment per MONTH", Field::PayPerMonth},
    {"Payment per YEAR", Field::PayPerYear},
    {"Payment per WEEK, AFTER SAVING", Field::PayPerWeekAfterSaving},
    {"Payment per MONTH, AFTER SAVING", Field::PayPerMonthAfterSaving},
    {"Payment per YEAR, AFTER SAVING", Field::PayPerYearAfterSaving},
    {"Save per WEEK", Field::SavingPerWeek},
    {"Save per MONTH", Field::SavingPerMonth},
    {"Save per YEAR", Field::SavingPerYear},
    {"Before Tax", Field::BeforeTax},
    {"Tax rate in percent", Field::TaxRate},
    {"After Tax", Field::AfterTax},
};

class AccessibleMainWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow)); }

    // The one editable text node with this name; its value must be the
    // text of the box behind it.
    void expectBox(const std::vector<Node>& tree, const NamedBox& box) {
        const std::vector<Node> found =
            named(tree, QString::fromLatin1(box.name), QAccessible::EditableText);
        ASSERT_EQ(found.size(), 1u) << box.name;
        const QLineEdit* widget = mainWindow->widgets().box(box.field);
        EXPECT_EQ(found[0].object, widget) << box.name;
        EXPECT_EQ(found[0].value, widget->text()) << box.name;
        EXPECT_EQ(bool(found[0].state.readOnly), widget->isReadOnly()) << box.name;
        // A screen reader says "read only" of a result; a tool finds nothing
        // in it to edit.
        EXPECT_EQ(bool(found[0].state.editable), !widget->isReadOnly()) << box.name;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(widget));
        EXPECT_EQ(node->editableTextInterface() != nullptr, !widget->isReadOnly()) << box.name;
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
};

TEST_F(AccessibleMainWindow, EveryBoxIsNamedByItsLabelAndReadsItsText) {
    const std::vector<Node> tree = accessibleTree(*mainWindow);
    for (const NamedBox& box : kBoxes) {
        expectBox(tree, box);
    }
    // The reader finds the figures the window shows, not placeholders.
    EXPECT_EQ(named(tree, "Before Tax", QAccessible::EditableText).at(0).value, "72,800.00");
    EXPECT_EQ(named(tree, "Payment per MONTH", QAccessible::EditableText).at(0).value, "6066.67");
}

TEST_F(AccessibleMainWindow, TheTreeFollowsTheUsersTyping) {
    retype(mainWindow->widgets().box(Field::PayPerWeek), QStringLiteral("1000"));
    const std::vector<Node> tree = accessibleTree(*mainWindow);
    EXPECT_EQ(named(tree, "Payment per WEEK", QAccessible::EditableText).at(0).value, "1000");
    // 1000 a week over 35 hours, rounded to cents.
    EXPECT_EQ(named(tree, "Payment per HOUR", QAccessible::EditableText).at(0).value, "28.57");
    for (const NamedBox& box : kBoxes) {
        expectBox(tree, box);
    }
}

TEST_F(AccessibleMainWindow, OffTaxIsACheckBoxThatReportsItsState) {
    QCheckBox* offTax = mainWindow->widgets().offTaxBox;
    for (const bool checked : {false, true}) {
        const std::vector<Node> found = named(accessibleTree(*mainWindow), "Off Tax");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].role, QAccessible::CheckBox);
        EXPECT_EQ(bool(found[0].state.checked), checked);
        offTax->setFocus(Qt::TabFocusReason);
        QTest::keyClick(offTax, Qt::Key_Space);
    }
}

TEST_F(AccessibleMainWindow, StatisticsTaxAmountAndGroupsAreReadable) {
    const std::vector<Node> tree = accessibleTree(*mainWindow);

    const std::vector<Node> statistics = named(tree, "Statistics");
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics[0].value, mainWindow->widgets().statisticsBox->toPlainText());
    EXPECT_TRUE(statistics[0].value.startsWith("Working HOURS per week: 0035.00 "))
        << statistics[0].value.toStdString();
    EXPECT_TRUE(statistics[0].state.readOnly);

    // The tax amount is a label named for what it is, with the figure as its text.
    const std::vector<Node> taxAmount = named(tree, "Tax amount");
    ASSERT_EQ(taxAmount.size(), 1u);
    EXPECT_EQ(taxAmount[0].object, mainWindow->widgets().taxAmountLabel);
    EXPECT_EQ(taxAmount[0].role, QAccessible::StaticText);
    EXPECT_EQ(taxAmount[0].value, "(21,840.00)");
    EXPECT_TRUE(taxAmount[0].state.readOnly);
    retype(mainWindow->widgets().box(Field::TaxRate), QStringLiteral("25"));
    EXPECT_EQ(valueOf(QAccessible::queryAccessibleInterface(mainWindow->widgets().taxAmountLabel)), "(18,200.00)");

    for (const char* group : {"Working Times", "Payment", "Save", "Annual Salary"}) {
        EXPECT_EQ(named(tree, group).size(), 1u) << group;
    }
}

TEST_F(AccessibleMainWindow, EachBoxHasItsLabelAsBuddy) {
    for (const NamedBox& box : kBoxes) {
        const QLineEdit* widget = mainWindow->widgets().box(box.field);
        if (box.field == Field::PayPerWeekAfterSaving ||
            box.field == Field::PayPerMonthAfterSaving ||
            box.field == Field::PayPerYearAfterSaving) {
            continue; // the pay after saving has no label of its own
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(widget));
        const auto labels = node->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << box.name;
        // The tax rate's label calls it "Tax Amount"; every other box is
        // named by its label.
        const QString caption = box.field == Field::TaxRate ? QStringLiteral("Tax Amount")
                                                          : QString::fromLatin1(box.name);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), caption) << box.name;
    }
}

// The banner says "Click for the About window"; its Press action does so.
TEST_F(AccessibleMainWindow, TheBannersPressOpensTheAboutWindow) {
    ASSERT_EQ(AboutWindow::instance(), nullptr);
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(mainWindow->widgets().banner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(QAccessible::Name), "Tallimo");
    EXPECT_EQ(banner->text(QAccessible::Description), "Click for the About window");
    QAccessibleActionInterface* actions = banner->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    AboutWindow* about = AboutWindow::instance();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
    about->close();
}

TEST(AccessibleAboutWindow, IsNamedAndItsTextIsReadable) {
    AboutWindow* about = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));

    const std::vector<Node> tree = accessibleTree(*about);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0].name, "About Tallimo");
    EXPECT_EQ(tree[0].role, QAccessible::Dialog);
    // Window lists and task switchers show the title.
    EXPECT_EQ(about->windowTitle(), "About Tallimo");
    const std::vector<Node> text = named(tree, "About");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].value, about->textBox()->toPlainText());
    for (const QString& line : AboutWindow::aboutText().split("\r\n", Qt::SkipEmptyParts)) {
        EXPECT_TRUE(text[0].value.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(text[0].state.readOnly);
    about->close();
}

} // namespace
} // namespace tallimo::test
