#include "host/writers/WebLink.h"

#include "common/CellText.h"
#include "common/WebLink.h"

namespace writers {

bool IsWebLink(const std::string& url)
{
    return cmn::utils::IsWebLink(QString::fromStdString(url));
}

QString LinkAsText(const std::string& url, const std::string& text)
{
    return cmn::utils::LinkAsText(url, text);
}

}  // namespace writers
