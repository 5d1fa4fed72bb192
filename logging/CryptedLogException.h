#pragma once

#include <stdexcept>
#include <string>

namespace CryptLog {

// A failure to read an encrypted log back: what() is the message, GetDetail()
// what the system said, or the message when there is nothing more.
class CryptedLogException : public std::runtime_error {
public:
    CryptedLogException(const std::string& message, const std::string& detail);

    virtual std::string GetDetail() const;

private:
    std::string m_detail;
};

}  // namespace CryptLog
