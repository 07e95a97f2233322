#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <utility>

namespace tallimo::test {

// One message of a .ts file: its translation, and whether the translator
// has finished it.
struct Translation {
    QString text;
    bool finished = false;
};

// A .ts file's messages by context and source text. A carriage return
// (<byte value="xd"/>) reads as "\r". Sets error where the file cannot be read.
using Messages = std::map<std::pair<QString, QString>, Translation>;

inline QString elementText(QXmlStreamReader& xml) {
    QString text;
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            text += QChar(xml.attributes().value(QLatin1String("value")).toString().toUShort(nullptr, 16));
        } else if (xml.isEndElement() && xml.name() == name) {
            break;
        }
    }
    return text;
}

inline Messages readTsFile(const QString& path, std::string& error) {
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Translation translation;
            translation.finished = type.isEmpty();
            translation.text = elementText(xml);
            messages[{context, source}] = translation;
        }
    }
    if (xml.hasError()) {
        error = path.toStdString() + ": " + xml.errorString().toStdString();
    }
    return messages;
}

} // namespace tallimo::test
