#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace tallimo::test {

// The text of a PDF as pdftotext (poppler-utils) extracts it, in reading
// order with the layout kept; empty with a failure when it cannot.
inline QString pdfText(const QString& path) {
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!extract.waitForFinished(30000) || extract.exitStatus() != QProcess::NormalExit ||
        extract.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << path.toStdString() << ": "
                      << extract.readAllStandardError().toStdString() << extract.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(extract.readAllStandardOutput());
}

} // namespace tallimo::test
