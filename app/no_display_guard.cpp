#include "app/no_display_guard.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "app/display_check.h"

namespace tallimo {
namespace {

// A message of Qt's, copied, with where it came from.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

const char* orNull(const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); }

// The one guard's state. Qt may write from its own threads while the
// application object is built, so everything here is under the lock.
struct GuardState {
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    // main's arguments while a guard stands; none once it has ended. The
    // strings themselves stay where they are: Qt only moves the pointers.
    std::optional<std::vector<char*>> arguments;
    std::vector<HeldMessage> held;
};

GuardState& state() {
    static GuardState instance;
    return instance;
}

// Qt hands out its own default handler where none was installed, so there
// is always one to pass to.
void pass(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    handler(message.type, context, message.text);
}

// Hands what was held back to the previous handler, in its order.
void passHeld(QtMessageHandler handler, std::vector<HeldMessage> held) {
    for (const HeldMessage& message : held) {
        pass(handler, message);
    }
}

} // namespace

NoDisplayGuard::NoDisplayGuard(int argc, char** argv) {
    GuardState& guard = state();
    const std::lock_guard<std::mutex> locked(guard.lock);
    guard.arguments.emplace(argv, argv + argc);
    guard.held.clear();
    guard.previous = qInstallMessageHandler(&NoDisplayGuard::handle);
}

NoDisplayGuard::~NoDisplayGuard() {
    GuardState& guard = state();
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> locked(guard.lock);
        qInstallMessageHandler(guard.previous);
        previous = guard.previous;
        held.swap(guard.held);
        guard.arguments.reset();
    }
    passHeld(previous, std::move(held));
}

void NoDisplayGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    HeldMessage copy{type, QByteArray(context.file), context.line, QByteArray(context.function),
                     QByteArray(context.category), message};
    GuardState& guard = state();
    std::unique_lock<std::mutex> locked(guard.lock);
    if (!guard.arguments) {
        // From another thread just as the guard ended: it is not held back.
        const QtMessageHandler previous = guard.previous;
        locked.unlock();
        pass(previous, copy);
        return;
    }
    guard.held.push_back(std::move(copy));
    if (type != QtFatalMsg) {
        return;
    }
    // Qt aborts as soon as this returns. Whether it gave up for want of a
    // window system, the check tells; then the program's line stands instead.
    const std::vector<char*> arguments = *guard.arguments;
    const QtMessageHandler previous = guard.previous;
    std::vector<HeldMessage> held;
    held.swap(guard.held);
    locked.unlock();
    SystemDisplayProbe probe;
    if (const std::optional<QString> line = DisplayCheck::problemFor(static_cast<int>(arguments.size()),
                                                                     arguments.data(), probe)) {
        std::fputs(line->toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // The application object is half built: nothing is left to tidy.
        _exit(DisplayCheck::kFailureStatus);
    }
    passHeld(previous, std::move(held));
}

} // namespace tallimo
