#include "app/display_check.h"

#include <dlfcn.h>

namespace tallimo {
namespace {

// The value of a Qt option such as -platform or -display ("--platform"
// counts too); the last one given wins, as in Qt.
std::optional<QString> optionValue(const QStringList& arguments, QLatin1String option) {
    std::optional<QString> value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString argument = arguments[i];
        if (argument.startsWith(QLatin1String("--"))) {
            argument.remove(0, 1);
        }
        if (argument == option) {
            value = arguments[++i];
        }
    }
    return value;
}

// Loads a library for one call and lets it go again, unless the caller
// keeps it: where the display answers, Qt's platform plugin links the same
// library right after, and loading it a second time would cost start-up
// time for nothing.
class Library {
public:
    explicit Library(const char* name) : handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    Function* find(const char* symbol) const {
        return handle_ == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle_, symbol));
    }

    // Leaves the library loaded for the rest of the program.
    void keep() { handle_ = nullptr; }

private:
    void* handle_;
};

struct Connection; // xcb_connection_t, wl_display: only passed back

} // namespace

bool SystemDisplayProbe::x11Answers(const QString& display) {
    Library xcb("libxcb.so.1");
    auto* connect = xcb.find<Connection*(const char*, int*)>("xcb_connect");
    auto* hasError = xcb.find<int(Connection*)>("xcb_connection_has_error");
    auto* disconnect = xcb.find<void(Connection*)>("xcb_disconnect");
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        return false;
    }
    Connection* connection = connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect gives an object in an error state rather than null.
    const bool answers = connection != nullptr && hasError(connection) == 0;
    if (connection != nullptr) {
        disconnect(connection);
    }
    if (answers) {
        xcb.keep();
    }
    return answers;
}

bool SystemDisplayProbe::waylandAnswers(const QString& socket) {
    // A socket name is looked up in the runtime folder, which must be an
    // absolute path; without one the library would print its own complaint.
    if (!socket.startsWith(QLatin1Char('/')) && !qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(QLatin1Char('/'))) {
        return false;
    }
    Library wayland("libwayland-client.so.0");
    auto* connect = wayland.find<Connection*(const char*)>("wl_display_connect");
    auto* disconnect = wayland.find<void(Connection*)>("wl_display_disconnect");
    if (connect == nullptr || disconnect == nullptr) {
        return false;
    }
    Connection* connection = connect(socket.toLocal8Bit().constData());
    if (connection == nullptr) {
        return false;
    }
    disconnect(connection);
    wayland.keep();
    return true;
}

bool StartProbe::x11Answers(const QString& /*display*/) { return true; }

bool StartProbe::waylandAnswers(const QString& socket) { return system_.waylandAnswers(socket); }

std::optional<QString> DisplayCheck::problemFor(int argc, const char* const argv[], DisplayProbe& probe) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return problem(arguments, QProcessEnvironment::systemEnvironment(), probe);
}

std::optional<QString> DisplayCheck::problem(const QStringList& arguments,
                                             const QProcessEnvironment& environment,
                                             DisplayProbe& probe) {
    const auto variable = [&](const char* name) { return environment.value(QLatin1String(name)); };

    QStringList platforms;
    QStringList reasons;
    if (const std::optional<QString> given = optionValue(arguments, QLatin1String("-platform"))) {
        platforms = given->split(QLatin1Char(';'));
    } else if (const QString named = variable("QT_QPA_PLATFORM"); !named.isEmpty()) {
        platforms = named.split(QLatin1Char(';'));
    } else {
        // Qt prefers Wayland in a Wayland session and falls back to X11.
        if (!variable("WAYLAND_DISPLAY").isEmpty() ||
            variable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
            platforms << QStringLiteral("wayland");
        } else {
            reasons << QStringLiteral("WAYLAND_DISPLAY is not set");
        }
        platforms << QStringLiteral("xcb");
    }

    for (const QString& entry : platforms) {
        const QString platform = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (platform == QLatin1String("xcb")) {
            const QString display = optionValue(arguments, QLatin1String("-display")).value_or(variable("DISPLAY"));
            if (display.isEmpty()) {
                reasons << QStringLiteral("DISPLAY is not set");
            } else if (probe.x11Answers(display)) {
                return std::nullopt;
            } else {
                reasons << QStringLiteral("X11 display '%1' does not answer").arg(display);
            }
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            // A socket handed over by the compositor is Qt's to take, once.
            if (!variable("WAYLAND_SOCKET").isEmpty()) {
                return std::nullopt;
            }
            QString socket = variable("WAYLAND_DISPLAY");
            if (socket.isEmpty()) {
                socket = QStringLiteral("wayland-0"); // the Wayland library's default
            }
            if (probe.waylandAnswers(socket)) {
                return std::nullopt;
            }
            reasons << QStringLiteral("Wayland display '%1' does not answer").arg(socket);
        } else if (!platform.isEmpty()) {
            return std::nullopt;
        }
    }
    const QString why = reasons.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reasons.join(QStringLiteral(", ")));
    return QStringLiteral("tallimo: cannot connect to a display%1; only --help, --version and "
                          "--report work without one\n")
        .arg(why);
}

} // namespace tallimo
