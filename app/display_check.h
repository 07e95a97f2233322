#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallimo {

// Asks a window system whether it answers, without Qt.
class DisplayProbe {
public:
    virtual ~DisplayProbe() = default;
    // An X11 display name such as ":0" or "host:1".
    virtual bool x11Answers(const QString& display) = 0;
    // A Wayland socket name, relative to XDG_RUNTIME_DIR or absolute.
    virtual bool waylandAnswers(const QString& socket) = 0;
};

// Connects for real through libxcb and libwayland-client, loaded only when
// asked (the machine may lack either), and disconnects at once. The library
// of a display that answers stays loaded, for Qt's platform plugin to use.
class SystemDisplayProbe final : public DisplayProbe {
public:
    bool x11Answers(const QString& display) override;
    bool waylandAnswers(const QString& socket) override;
};

// The probe before the window starts. A Wayland socket is asked for real: a
// connection costs one socket and no exchange, and without it the Wayland
// library would print its own complaint when Qt connects. An X11 display is
// left to Qt, which connects to it anyway: a connection of the check's own
// would cost the server's whole greeting once more. Where Qt then fails,
// NoDisplayGuard asks it for real.
class StartProbe final : public DisplayProbe {
public:
    bool x11Answers(const QString& display) override;
    bool waylandAnswers(const QString& socket) override;

private:
    SystemDisplayProbe system_;
};

// Whether the window can start at all. Qt ends a program that finds no
// window system with an abort, so the program asks, before the start with a
// StartProbe and when Qt gives up with a SystemDisplayProbe, the way Qt will
// choose: the platform of -platform, else of QT_QPA_PLATFORM (a list
// "wayland;xcb" is tried in turn, "name:options" names the platform), else
// Wayland where the session is Wayland and X11. Platforms that need no
// display server (offscreen, vnc, ...) always pass.
class DisplayCheck {
public:
    static constexpr int kFailureStatus = 1;

    // arguments: the whole command line, the program first, before Qt takes
    // its options out. Gives the one line to print when no window system
    // answers ("tallimo: cannot connect to a display (...)"), or nothing.
    static std::optional<QString> problem(const QStringList& arguments,
                                          const QProcessEnvironment& environment,
                                          DisplayProbe& probe);

    // The same for main's arguments, decoded as Qt decodes its own options
    // (-platform, -display), and the process's environment.
    static std::optional<QString> problemFor(int argc, const char* const argv[], DisplayProbe& probe);
};

} // namespace tallimo
