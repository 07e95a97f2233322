#include "ui/main_window/main_window_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <span>
#include <vector>

#include "ui/widgets/app_font.h"
#include "ui/widgets/banner_picture.h"
#include "ui/widgets/caption_room.h"
#include "ui/widgets/etched_frame.h"
#include "ui/widgets/figure_label.h"
#include "ui/main_window/main_window_colours.h"
#include "ui/texts/maker_notice.h"
#include "ui/widgets/object_names.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/result_box.h"
#include "ui/widgets/twips.h"
#include "ui/texts/window_captions.h"
#include "ui/widgets/window_style.h"
#include "settings/settings_format.h"

namespace tallimo {
namespace {

constexpr double kNoticePoints = 6.75;
constexpr double kSalaryPoints = 15.75;

// The containers that hold controls: the backdrop covers the client area,
// the four captioned groups lie in it.
enum class In { Backdrop, WorkingTimes, Payment, Save, AnnualSalary };

struct FramePlace {
    const char* name;
    const char* caption;
    TwipRect at;
};

// The groups, in the order of In, all on the backdrop.
constexpr FramePlace kGroups[] = {
    {ObjectNames::kWorkingTimesGroup, kWorkingTimesCaption, {120, 240, 3000, 4815}},
    {ObjectNames::kPaymentGroup, kPaymentCaption, {3240, 1200, 3705, 2295}},
    {ObjectNames::kSaveGroup, kSaveCaption, {3240, 3600, 3705, 1455}},
    {ObjectNames::kAnnualSalaryGroup, kAnnualSalaryCaption, {120, 5160, 6855, 1575}},
};

// The backdrop starts 80 twips above the client area so that its top border line
// hides under the menu bar, and reaches down to the client area's bottom.
constexpr TwipRect kBackdropPlace = {0, -80, 7095, 6840};
constexpr TwipRect kBannerPlace = {3240, 120, 3825, 680};
constexpr TwipRect kNoticePlace = {3360, 900, 3615, 255};
constexpr TwipRect kOffTaxPlace = {2640, 380, 975, 735};
constexpr TwipRect kStatisticsPlace = {120, 1920, 2750, 2600};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;

struct LabelPlace {
    const char* name;
    In in;
    const char* caption;
    TwipRect at;
    Qt::Alignment align;
    // Where the window keeps the label: beside the box of a field, or in a
    // member of its own; the percent sign is kept nowhere.
    std::optional<Field> box;
    QLabel* MainWindowWidgets::*member = nullptr;
};

// The label beside a box, with the caption that kFieldCaptions gives it.
// (Found by a loop of its own: a pointer compared with null is not a
// constant expression to GCC when the undefined-behaviour sanitizer is on.)
constexpr LabelPlace beside(Field box, In in, TwipRect at) {
    for (const FieldCaption& caption : kFieldCaptions) {
        if (caption.box == box) {
            return {ObjectNames::of(box).label, in, caption.text, at, kRight, box};
        }
    }
    throw "a label beside a box shows the box's caption";
}

// A label of its own.
constexpr LabelPlace apart(const char* name, In in, const char* caption, TwipRect at,
                           QLabel* MainWindowWidgets::*member = nullptr) {
    return {name, in, caption, at, kLeft, std::nullopt, member};
}

// In the order they are made. The after-saving heading and the tax amount
// receive their captions from the calculator.
constexpr LabelPlace kLabels[] = {
    beside(Field::HoursPerDay, In::WorkingTimes, {120, 360, 2175, 255}),
    beside(Field::DaysPerWeek, In::WorkingTimes, {120, 720, 2175, 255}),
    beside(Field::WeeksPerYear, In::WorkingTimes, {120, 1080, 2175, 255}),
    beside(Field::HolidaysPerYear, In::WorkingTimes, {120, 1430, 2175, 255}),
    beside(Field::PayPerHour, In::Payment, {120, 360, 1575, 255}),
    beside(Field::PayPerDay, In::Payment, {240, 720, 1455, 255}),
    beside(Field::PayPerWeek, In::Payment, {120, 1080, 1575, 255}),
    beside(Field::PayPerMonth, In::Payment, {120, 1440, 1575, 255}),
    beside(Field::PayPerYear, In::Payment, {120, 1800, 1575, 255}),
    apart(ObjectNames::kAfterSavingHeading, In::Payment, "", {2760, 600, 855, 375},
          &MainWindowWidgets::afterSavingHeading),
    beside(Field::SavingPerWeek, In::Save, {120, 285, 1455, 255}),
    beside(Field::SavingPerMonth, In::Save, {120, 645, 1455, 255}),
    beside(Field::SavingPerYear, In::Save, {120, 1005, 1455, 255}),
    beside(Field::BeforeTax, In::AnnualSalary, {120, 345, 1095, 255}),
    beside(Field::TaxRate, In::AnnualSalary, {120, 720, 1095, 255}),
    apart(ObjectNames::kPercentSign, In::AnnualSalary, kPercentCaption, {1740, 720, 255, 255}),
    apart(ObjectNames::kTaxAmount, In::AnnualSalary, "%", {2025, 720, 3495, 255},
          &MainWindowWidgets::taxAmountLabel),
    beside(Field::AfterTax, In::AnnualSalary, {120, 1170, 1095, 255}),
};

// A box the user edits has a sunken border; the others are read-only and
// without one.
enum class Figures {
    Plain,
    Salary, // large bold figures
};

struct BoxPlace {
    Field field;
    In in;
    TwipRect at;
    Figures figures = Figures::Plain;
};

constexpr BoxPlace kBoxes[] = {
    {Field::HoursPerDay, In::WorkingTimes, {2355, 310, 495, 285}},
    {Field::DaysPerWeek, In::WorkingTimes, {2355, 680, 495, 285}},
    {Field::WeeksPerYear, In::WorkingTimes, {2355, 1040, 495, 285}},
    {Field::HolidaysPerYear, In::WorkingTimes, {2355, 1400, 495, 285}},
    {Field::PayPerHour, In::Payment, {1755, 315, 855, 285}},
    {Field::PayPerDay, In::Payment, {1755, 675, 855, 285}},
    {Field::PayPerWeek, In::Payment, {1755, 1035, 855, 285}},
    {Field::PayPerMonth, In::Payment, {1755, 1395, 855, 285}},
    {Field::PayPerYear, In::Payment, {1755, 1755, 855, 285}},
    {Field::PayPerWeekAfterSaving, In::Payment, {2640, 1065, 855, 240}},
    {Field::PayPerMonthAfterSaving, In::Payment, {2640, 1425, 855, 240}},
    {Field::PayPerYearAfterSaving, In::Payment, {2640, 1770, 855, 240}},
    {Field::SavingPerWeek, In::Save, {1635, 240, 855, 285}},
    {Field::SavingPerMonth, In::Save, {1635, 600, 855, 285}},
    {Field::SavingPerYear, In::Save, {1635, 960, 855, 285}},
    {Field::BeforeTax, In::AnnualSalary, {1320, 240, 5415, 375}, Figures::Salary},
    {Field::TaxRate, In::AnnualSalary, {1320, 695, 375, 285}},
    {Field::AfterTax, In::AnnualSalary, {1320, 1080, 5415, 400}, Figures::Salary},
};

// Controls take the window's font from their container unless they name
// their own.
template <typename W>
W* place(QWidget* parent, const char* name, TwipRect at) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(toPixels(at));
    return widget;
}

QLineEdit* makeBox(QWidget* parent, const BoxPlace& entry) {
    const char* name = ObjectNames::of(entry.field).box;
    // A box that the user does not edit shows a result: read-only, without a border.
    QLineEdit* box = factsOf(entry.field).edited ? place<QLineEdit>(parent, name, entry.at)
                                                 : place<ResultBox>(parent, name, entry.at);
    if (entry.figures == Figures::Salary) {
        box->setFont(AppFont::tahoma(kSalaryPoints, true));
    }
    // A box takes as long a text as a settings file keeps; the default cap
    // of 32767 characters would cut a long text loaded from a file.
    box->setMaxLength(static_cast<int>(kFieldTextLimit));
    return box;
}

QTextEdit* makeStatistics(QWidget* parent) {
    auto* text = place<QTextEdit>(parent, ObjectNames::of(Field::Statistics).box, kStatisticsPlace);
    text->setReadOnly(true);
    text->setAcceptRichText(false);
    text->setUndoRedoEnabled(false);
    text->setFrameShape(QFrame::NoFrame);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setTabChangesFocus(true);
    // Without inner margins every line of the statistics fits the box's width.
    QTextDocument* document = text->document();
    document->setDocumentMargin(0);
    // Each line ends in a blank that keeps the figures off the right edge;
    // right alignment must count it rather than drop it.
    QTextOption option = document->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    document->setDefaultTextOption(option);
    return text;
}

template <typename L = QLabel>
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, TwipRect at,
                  Qt::Alignment align) {
    auto* label = place<L>(parent, name, at);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setText(caption);
    return label;
}

} // namespace

MainWindowWidgets MainWindowLayout::build(QWidget& client) {
    MainWindowWidgets w;
    w.client = &client;
    client.setFont(AppFont::windowFont());
    client.setFixedSize(kClientWidth, kClientHeight);

    w.backdrop = place<EtchedFrame>(&client, ObjectNames::kBackdrop, kBackdropPlace);
    QWidget* containers[] = {w.backdrop, nullptr, nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < w.groups.size(); ++i) {
        const FramePlace& entry = kGroups[i];
        w.groups[i] = place<EtchedFrame>(w.backdrop, entry.name, entry.at);
        w.groups[i]->setTitle(captionText(entry.caption));
        containers[i + 1] = w.groups[i];
    }
    MainWindowColours::applyToContainers(w);
    auto container = [&](In in) { return containers[static_cast<int>(in)]; };

    w.banner = place<BannerPicture>(w.backdrop, ObjectNames::kBanner, kBannerPlace);
    w.banner->setPicture(bannerPath());
    w.noticeLabel = makeLabel(w.backdrop, ObjectNames::kNotice,
                              makerNotice() + QStringLiteral(" \u00B7 ") + makerWebAddress(),
                              kNoticePlace, Qt::AlignHCenter | Qt::AlignTop);
    w.noticeLabel->setFont(AppFont::tahoma(kNoticePoints));

    for (const LabelPlace& entry : kLabels) {
        // The tax amount is a figure, not a caption.
        QLabel* label = (entry.member == &MainWindowWidgets::taxAmountLabel ? makeLabel<FigureLabel>
                                                                            : makeLabel<QLabel>)(
            container(entry.in), entry.name, captionText(entry.caption), entry.at, entry.align);
        giveCaptionRoomAbove(*label);
        if (entry.box) {
            w.labels[indexOf(*entry.box)] = label;
        }
        if (entry.member != nullptr) {
            w.*entry.member = label;
        }
    }

    for (const BoxPlace& entry : kBoxes) {
        w.boxes[indexOf(entry.field)] = makeBox(container(entry.in), entry);
    }
    w.statisticsBox = makeStatistics(container(In::WorkingTimes));

    w.offTaxBox = place<QCheckBox>(container(In::Save), ObjectNames::kOffTax, kOffTaxPlace);
    w.offTaxBox->setText(captionText(kOffTaxCaption));
    // Measured and drawn the same on every desktop.
    WindowStyle::giveTo(client);
    return w;
}

void MainWindowLayout::setTabOrder(const MainWindowWidgets& w) {
    std::vector<QWidget*> order;
    const auto boxes = [&](std::span<const Field> fields) {
        for (const Field field : fields) {
            order.push_back(w.box(field));
        }
    };
    boxes(kWorkingTimeFields);
    boxes(kPaymentFields);
    boxes(kSavingFields);
    order.push_back(w.offTaxBox);
    order.push_back(w.box(Field::TaxRate));
    boxes(kAfterSavingFields);
    order.push_back(w.statisticsBox);
    order.push_back(w.banner);
    order.push_back(w.box(Field::BeforeTax));
    order.push_back(w.box(Field::AfterTax));
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace tallimo
