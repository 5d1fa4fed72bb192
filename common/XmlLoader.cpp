#include "common/XmlLoader.h"

#include "common/ErrorMessages.h"
#include "common/FileWrapper.h"
#include "common/SystemErrorException.h"
#include "common/XmlException.h"

namespace cmn::xml {

void LoadFromFile(const boost::filesystem::path& path, TiXmlDocument& document, TiXmlEncoding encoding)
{
    FileWrapper file;
    try {
        file.InitFile(path, FileWrapper::kModeReadBinary, true);
    } catch (const SystemErrorException& e) {
        throw XmlException(
            { "cmn::xml::LoadFromFile", 241 }, kErrorKindUnableToReadFile, e.GetUserMessage(), e.GetFullMessage());
    }
    if (!document.LoadFile(file.GetHandle(), encoding)) {
        throw XmlException({ "cmn::xml::LoadFromFile", 236 }, kErrorKindUnableToReadFile,
            GetErrorMessage(kErrorKindUnableToReadFile), "Can't load file " + path.string());
    }
}

}  // namespace cmn::xml
