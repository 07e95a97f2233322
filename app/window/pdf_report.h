#pragma once

#include "app/command_line/command_line.h"

namespace tallimo {

// tallimo --report ... --pdf OUT and tallimo --compare ... --pdf OUT: the
// page that Print prints, written as a PDF. The figures are those the text
// report would print; the page is laid out by Qt Gui, which the window
// module holds, on the offscreen platform.
namespace PdfReport {

// Writes the PDF and gives 0; or prints the load's message, or one line
// saying why the PDF could not be written, on standard error, leaves no
// file, and gives Report::kFailureStatus.
int run(const CommandLine& commandLine);

} // namespace PdfReport

} // namespace tallimo
