#pragma once

#include <array>

#include "model/field.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace tallimo {

class BannerPicture;
class EtchedFrame;

// The controls of the main window that the program talks to after building
// them. Every control also carries its object name (ui/object_names.h).
struct MainWindowWidgets {
    QWidget* client = nullptr; // the client area below the menu bar
    EtchedFrame* backdrop = nullptr; // covers the client area; everything else lies in it
    // "Working Times", "Payment", "Save" and "Annual Salary".
    std::array<EtchedFrame*, 4> groups{};
    BannerPicture* banner = nullptr;
    QLabel* afterSavingHeading = nullptr;
    QLabel* taxAmountLabel = nullptr;
    QLabel* noticeLabel = nullptr; // the maker's notice and web address
    QCheckBox* offTaxBox = nullptr;
    QTextEdit* statisticsBox = nullptr;
    // The single-line boxes, by field; the statistics' entry stays null.
    std::array<QLineEdit*, kFieldCount> boxes{};
    // The label beside each box, by field; null where a box has none.
    std::array<QLabel*, kFieldCount> labels{};

    QLineEdit* box(Field field) const { return boxes[indexOf(field)]; }
    QLabel* labelBeside(Field field) const { return labels[indexOf(field)]; }
};

} // namespace tallimo
