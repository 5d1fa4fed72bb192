#pragma once

#include "logging/LogKeyManager.h"

#include <boost/filesystem/path.hpp>

#include <memory>
#include <string>

namespace test {

// A key manager of `keyId` over the built-in keys.
std::shared_ptr<const CryptLog::LogKeyManager> KeyManager(int keyId);

// The text of an encrypted log file, decrypted with the built-in keys.
std::string Decrypt(const boost::filesystem::path& log);

}  // namespace test
