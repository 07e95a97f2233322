#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "program_run.h"

// tallimo --report --json as a script runs it, and a figure of its answer.
namespace tallimo::test {

inline QJsonObject reportOf(const QStringList& arguments) {
    const ProgramRun run = runProgram(QStringList{QStringLiteral("--report"), QStringLiteral("--json")} + arguments,
                                      {.screen = Screen::None});
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.outBytes).object();
}

inline double figure(const QJsonObject& report, const char* key) {
    return report.value(QLatin1String("figures")).toObject().value(QLatin1String(key)).toDouble();
}

} // namespace tallimo::test
