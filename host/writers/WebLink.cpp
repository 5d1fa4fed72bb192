#include "host/writers/WebLink.h"

#include "common/WebLink.h"

namespace writers {

bool IsWebLink(const std::string& url)
{
    return cmn::utils::IsWebLink(QString::fromStdString(url));
}

QString LinkAsText(const std::string& url, const std::string& text)
{
    if (text.empty() || text == url)
        return QString::fromStdString(url);
    return QStringLiteral("%1 <%2>").arg(QString::fromStdString(text), QString::fromStdString(url));
}

}  // namespace writers
