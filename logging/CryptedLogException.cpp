/*
 * Holds a system detail beside the message and falls back to the message when that detail is
 * empty.
 */
#include "logging/CryptedLogException.h"

namespace CryptLog {

CryptedLogException::CryptedLogException(const std::string& message, const std::string& detail)
    : std::runtime_error(message)
    , m_detail(detail)
{
}

std::string CryptedLogException::GetDetail() const
{
    return m_detail.empty() ? what() : m_detail;
}

}  // namespace CryptLog
