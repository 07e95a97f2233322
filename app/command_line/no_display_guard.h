#pragma once

#include <QtGlobal>

namespace tallimo {

// Stands around the building of the application object. Qt ends a program
// whose window system does not answer with a fatal message and an abort;
// under the guard that message alone becomes the program's one line
// (DisplayCheck::noAnswer) and DisplayCheck::kFailureStatus. Every other
// message goes on to the previous handler at once, so Qt's own account of
// the failure (with QT_DEBUG_PLUGINS=1, every plugin it tried) still shows.
class NoDisplayGuard {
public:
    // argc and argv as main got them, before Qt takes its options out: they
    // name the window system the program was asked for.
    NoDisplayGuard(int argc, const char* const argv[]);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace tallimo
