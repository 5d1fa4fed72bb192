/*
 * Parses a Qt Linguist .ts file with a streaming XML reader into a flat list of messages, each
 * tagged with the name of the context that most recently preceded it.
 */
#include "tests/resources/TranslationCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace test {

Catalogue ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Catalogue catalogue;
    QString context;
    // Reused buffer: reset at each message start tag and appended at its end tag, so a message
    // without a translation keeps an empty translation and type.
    CatalogueMessage message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            catalogue.messages << message;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = { context, {}, {}, {} };
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
        }
    }
    // A parse error anywhere discards everything read so far, just as a failed open does.
    return xml.hasError() ? Catalogue() : catalogue;
}

}  // namespace test
