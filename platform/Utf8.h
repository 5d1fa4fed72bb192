#pragma once

#include <string>

namespace platform {

// Wide text and the UTF-8 bytes the module uses for narrow text and file names.
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

}  // namespace platform
