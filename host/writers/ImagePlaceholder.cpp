/*
 * Passes size and extension unchanged to the shared common helper of the same name.
 */
#include "host/writers/ImagePlaceholder.h"

#include "common/CellText.h"

namespace writers {

QString ImagePlaceholder(std::size_t size, const std::string& extension)
{
    return cmn::utils::ImagePlaceholder(size, extension);
}

}  // namespace writers
