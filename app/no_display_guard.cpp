#include "app/no_display_guard.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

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
    const std::vector<char*>* arguments = nullptr;
    std::vector<HeldMessage> held;
};

GuardState& state() {
    static GuardState instance;
    return instance;
}

void pass(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    if (handler != nullptr) {
        handler(message.type, context, message.text);
    } else {
        std::fputs(message.text.toLocal8Bit().append('\n').constData(), stderr);
    }
}

// Hands what was held back to the previous handler, in its order.
void passHeld(QtMessageHandler handler, std::vector<HeldMessage> held) {
    for (const HeldMessage& message : held) {
        pass(handler, message);
    }
}

} // namespace

NoDisplayGuard::NoDisplayGuard(int argc, char** argv) : arguments_(argv, argv + argc) {
    GuardState& guard = state();
    const std::lock_guard<std::mutex> locked(guard.lock);
    guard.arguments = &arguments_;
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
        guard.arguments = nullptr;
    }
    passHeld(previous, std::move(held));
}

void NoDisplayGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    HeldMessage copy{type, QByteArray(context.file), context.line, QByteArray(context.function),
                     QByteArray(context.category), message};
    GuardState& guard = state();
    std::unique_lock<std::mutex> locked(guard.lock);
    if (guard.arguments == nullptr) {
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
