#pragma once

#include <QtGlobal>

namespace tallimo {

// Stands around the building of the application object. Qt ends a program
// that reaches no window system with an abort, after a few lines of its own;
// under the guard the program says why in one line instead and ends with
// DisplayCheck::kFailureStatus. The reason is looked for only then, so a
// start that reaches its window system connects to it once, in Qt.
//
// Until the guard ends, Qt's messages are held back; they reach the previous
// message handler in their order when the guard ends, or, when Qt fails for
// a reason other than the window system, before its own abort.
class NoDisplayGuard {
public:
    // argc and argv as main got them, before Qt takes its options out: they
    // name the window system the program was asked for (-platform, -display).
    NoDisplayGuard(int argc, char** argv);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace tallimo
