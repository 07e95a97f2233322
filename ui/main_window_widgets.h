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
// them. Every control also carries an object name ("wPay2", "Label7",
// "Frame3"...), by which tests, tools and assistive tools find it.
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

    QLineEdit* box(Field field) const { return boxes[indexOf(field)]; }
};

} // namespace tallimo
