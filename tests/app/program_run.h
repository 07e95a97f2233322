#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// Runs the built program (TALLIMO_PROGRAM) as a process and collects what it
// answers.
namespace tallimo::test {

struct ProgramRun {
    bool finished = false;
    bool normalExit = false; // false: ended by a signal (an abort, a crash)
    int exitStatus = -1;
    QByteArray outBytes;
    QString out;
    QString err;
};

// Offscreen: the test's own environment (Qt's offscreen platform). None: no
// window system at all, as on a terminal without a desktop.
enum class Screen { Offscreen, None };

struct ProgramOptions {
    Screen screen = Screen::Offscreen;
    std::vector<std::pair<QString, QString>> environment{}; // set after the screen's
    QString outputFile{};                                   // standard output goes there
    QString program{};       // another copy of the program; empty: the built one
    QString workingFolder{}; // empty: the test's own
};

inline ProgramRun runProgram(const QStringList& arguments, const ProgramOptions& options = {}) {
    // Qt warns on standard error when the runtime folder is missing.
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (options.screen == Screen::None) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                 "XDG_SESSION_TYPE"}) {
            environment.remove(QString::fromLatin1(name));
        }
    }
    for (const auto& [name, value] : options.environment) {
        environment.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(options.program.isEmpty() ? QStringLiteral(TALLIMO_PROGRAM) : options.program);
    if (!options.workingFolder.isEmpty()) {
        program.setWorkingDirectory(options.workingFolder);
    }
    program.setArguments(arguments);
    if (!options.outputFile.isEmpty()) {
        program.setStandardOutputFile(options.outputFile);
    }
    program.start();
    ProgramRun run;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end: " << arguments.join(' ').toStdString();
        return run;
    }
    run.finished = true;
    run.normalExit = program.exitStatus() == QProcess::NormalExit;
    run.exitStatus = program.exitCode();
    run.outBytes = program.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace tallimo::test
