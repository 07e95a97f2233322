#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/command_line/report_keys.h"
#include "model/calculator.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"

namespace tallimo::test {

// A settings file of the start-up figures after edits typed as --set takes
// them ("pay-week=1500", "off-tax=1"), written as Save Settings writes it.
inline void saveSituation(const TempFolder& folder, const char* name, const QStringList& edits) {
    Calculator calculator;
    calculator.startUp();
    for (const QString& edit : edits) {
        const QString key = edit.section(QLatin1Char('='), 0, 0);
        const QString text = edit.section(QLatin1Char('='), 1);
        if (key == QLatin1String("off-tax")) {
            calculator.setOffTax(text == QLatin1String("1"));
        } else {
            calculator.assign(*editableBoxNamed(key), text.toStdU16String());
        }
    }
    ASSERT_TRUE(folder.write(name, WriteSettings(calculator)));
}

} // namespace tallimo::test
