#pragma once

#include <plog/Util.h>

#include <string>

namespace CryptLog {

// The converter of the encrypted log file appender: every formatted line
// becomes one or more encrypted records, with the process-wide key.
class EncryptingTxtConverter {
public:
    static std::string header(const plog::util::nstring& str);
    static std::string convert(const plog::util::nstring& str);
};

}  // namespace CryptLog
