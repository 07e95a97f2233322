#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <tuple>

namespace tallimo::test {

// One message of a .ts file: its translation, and whether the translator
// has finished it.
struct Translation {
    QString text;
    bool finished = false;
};

// A message's context, source text and disambiguation comment: two
// messages of one context may share a source when their comments differ.
using MessageKey = std::tuple<QString, QString, QString>;

// A .ts file's messages by their keys. A carriage return
// (<byte value="xd"/>) reads as "\r". Sets error where the file cannot be read.
using Messages = std::map<MessageKey, Translation>;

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
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
            comment.clear();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Translation translation;
            translation.finished = type.isEmpty();
            translation.text = elementText(xml);
            messages[{context, source, comment}] = translation;
        }
    }
    if (xml.hasError()) {
        error = path.toStdString() + ": " + xml.errorString().toStdString();
    }
    return messages;
}

} // namespace tallimo::test
