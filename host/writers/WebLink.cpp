#include "host/writers/WebLink.h"

#include <QUrl>

namespace writers {

bool IsWebLink(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !parsed.path().isEmpty();
    const bool web
        = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
    return web && !parsed.host().isEmpty();
}

QString LinkAsText(const std::string& url, const std::string& text)
{
    if (text.empty() || text == url)
        return QString::fromStdString(url);
    return QStringLiteral("%1 <%2>").arg(QString::fromStdString(text), QString::fromStdString(url));
}

}  // namespace writers
