/*
 * Converts the UTF-8 url to QString and defers to cmn::utils::IsWebLink.
 */
#include "host/writers/WebLink.h"

#include "common/WebLink.h"

namespace writers {

bool IsWebLink(const std::string& url)
{
    return cmn::utils::IsWebLink(QString::fromStdString(url));
}

}  // namespace writers
