/*
 * A QLineEdit made read-only and frameless as it is built.
 */
#include "ui/widgets/result_box.h"

namespace tallimo {

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
}

} // namespace tallimo
