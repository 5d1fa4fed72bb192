/*
 * Loads the download's XML documents as UTF-8 through the shared loader. A non-empty warning from
 * the loader becomes a log record, and loading goes on.
 */
#include "catalogue/DocumentLoad.h"

#include "logging/Log.h"

#include <string>

namespace google {

void LoadDocument(const boost::filesystem::path& path, TiXmlDocument& document, cmn::xml::WhiteSpace whiteSpace)
{
    const std::string warning = cmn::xml::LoadFromFile(path, document, TIXML_ENCODING_UTF8, whiteSpace);
    if (!warning.empty()) {
        LOG_AT(plog::warning, "google::LoadDocument", __LINE__) << path.string() << ": " << warning;
    }
}

}  // namespace google
