#include "logging/EncryptedLogFileAppender.h"

#include "logging/EncryptingTxtConverter.h"

#include <plog/Formatters/TxtFormatter.h>

#include <utility>

namespace CryptLog {

EncryptedLogFileAppender::EncryptedLogFileAppender(std::string path, std::int32_t keyId)
    : m_file(std::move(path), keyId)
{
}

void EncryptedLogFileAppender::write(const plog::Record& record)
{
    // Formatting and encryption need no lock: each thread has its own encryptor.
    const std::string records = EncryptingTxtConverter::convert(plog::TxtFormatter::format(record));
    if (records.empty())
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_file.Append(records);
}

}  // namespace CryptLog
