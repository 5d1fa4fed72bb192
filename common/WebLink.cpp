/*
 * Parses a URL strictly and accepts only http, https or ftp with a host, or mailto with a path.
 */
#include "common/WebLink.h"

#include <QUrl>

namespace cmn::utils {

bool IsWebLink(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !parsed.path().isEmpty();
    const bool web
        = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
    return web && !parsed.host().isEmpty();
}

}  // namespace cmn::utils
