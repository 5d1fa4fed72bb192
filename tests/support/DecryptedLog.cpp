/*
 * Wraps the log decryption API for tests: KeyManager builds a key manager over the built-in keys,
 * and Decrypt always uses key id 1 to turn a whole log file into text.
 */
#include "tests/support/DecryptedLog.h"

#include "logging/CryptLogApi.h"

#include <sstream>

namespace test {

std::shared_ptr<const CryptLog::LogKeyManager> KeyManager(int keyId)
{
    return std::make_shared<const CryptLog::LogKeyManager>(keyId, CryptLog::DefaultLogKeys());
}

std::string Decrypt(const boost::filesystem::path& log)
{
    std::ostringstream text;
    CryptLog::CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), text);
    return text.str();
}

}  // namespace test
