#include "logging/LogSetup.h"

#include "logging/EncryptedLogFileAppender.h"
#include "logging/Log.h"
#include "logging/ProxyAppender.h"
#include "logging/SharedLogFile.h"

#include <boost/filesystem/operations.hpp>
#include <plog/Init.h>

namespace orb::cmn::utils {
namespace {

namespace fs = boost::filesystem;

// The appender in front of the log file. It is never deleted, so that
// records logged while the process ends still find it.
CryptLog::ProxyAppender& GetProxyAppender()
{
    static CryptLog::ProxyAppender* const proxy = [] {
        auto* appender = new CryptLog::ProxyAppender;
        // Nothing passes until the proxy has a target.
        plog::init<0>(plog::none, appender);
        return appender;
    }();
    return *proxy;
}

}  // namespace

void InitCryptLog(
    const fs::path& path, plog::Severity severity, plog::IAppender* appender, int keyId, CryptLog::LogKeyTable keys)
{
    auto keyManager = std::make_shared<const CryptLog::LogKeyManager>(keyId, std::move(keys));

    // A missing or empty file gets its header now, also when the host's
    // appender takes the records.
    if (!path.empty() && keyManager->GetKeyId() != -1) {
        boost::system::error_code error;
        fs::create_directories(path.parent_path(), error);
        CryptLog::SharedLogFile(path.string(), keyId).Append({});
    }

    if (appender) {
        plog::init<0>(severity, appender);
        plog::get<0>()->setMaxSeverity(severity);
        return;
    }

    // Without a file nothing is logged.
    if (path.empty())
        return;
    CryptLog::SetLogKeyManager(keyManager);
    CryptLog::ProxyAppender& proxy = GetProxyAppender();
    proxy.SetTarget(std::make_unique<CryptLog::EncryptedLogFileAppender>(path.string(), keyId));
    plog::get<0>()->setMaxSeverity(severity);
}

void LogVersion(const std::string& version, const std::string& name)
{
    LOG_AT(plog::info, "orb::cmn::utils::LogVersion", 161) << "Product name: " << name << ", version: " << version;
}

}  // namespace orb::cmn::utils
