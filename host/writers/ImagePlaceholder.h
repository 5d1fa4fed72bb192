#pragma once

#include <QString>

#include <cstddef>
#include <string>

namespace writers {

// What every writer shows for a picture it cannot show:
// "[image 5120 bytes .png]" (the extension as given, dot included).
QString ImagePlaceholder(std::size_t size, const std::string& extension);

}  // namespace writers
