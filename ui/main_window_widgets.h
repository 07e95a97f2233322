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
// them. Every control also carries its name as its objectName ("wPay2",
// "Label7", "Frame3"...), so the others can be found by name.
struct Form1Widgets {
    QWidget* client = nullptr; // the client area below the menu bar
    EtchedFrame* Frame1 = nullptr;
    std::array<EtchedFrame*, 4> frames{}; // Frame2 to Frame5
    BannerPicture* Picture1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label21 = nullptr;
    QCheckBox* Check1 = nullptr;
    QTextEdit* TextWorkStat = nullptr;
    // The single-line boxes, by field; TextWorkStat's entry stays null.
    std::array<QLineEdit*, kFieldCount> boxes{};

    QLineEdit* box(Field field) const { return boxes[indexOf(field)]; }
};

} // namespace tallimo
