#pragma once

#include <QString>
#include <QVector>

namespace test {

// One message of a Qt Linguist catalogue (.ts).
struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

struct Catalogue {
    QString language;
    QVector<CatalogueMessage> messages;
};

// Reads a .ts file; an empty catalogue if it cannot be read or parsed.
Catalogue ReadCatalogue(const QString& path);

}  // namespace test
