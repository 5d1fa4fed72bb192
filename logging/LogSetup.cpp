#include "logging/LogSetup.h"

#include "common/AppPaths.h"
#include "logging/EncryptedLogFileAppender.h"
#include "logging/SharedLogFile.h"
#include "logging/Log.h"
#include "logging/LogKeyManager.h"
#include "logging/ProxyAppender.h"
#include "settings/SettingsManager.h"

#include <boost/filesystem/operations.hpp>
#include <plog/Init.h>

#include <iostream>
#include <mutex>

namespace orb::cmn::utils {
namespace {

namespace fs = boost::filesystem;

constexpr int kDefaultLevel = plog::info;
constexpr int kPlugInKeyId = 1;

plog::Severity ReadLogLevel()
{
    bool isNumber = false;
    const int level = settings::GetSettingsManager()
                          ->GetIniValue(QStringLiteral("LogLevel/Level"), QString::number(kDefaultLevel))
                          .toInt(&isNumber);
    return static_cast<plog::Severity>(isNumber ? level : kDefaultLevel);
}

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

void InitLogging(const PlugInVersion& version, const std::string& name, plog::IAppender* appender)
{
    static std::mutex mutex;
    static bool started = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (started)
        return;
    const fs::path path = GetLogFilePath();
    if (path.empty() && !appender)
        std::cerr << "No absolute application-data folder (APPDATA, XDG_DATA_HOME or HOME): no log file is written.\n";
    InitCryptLog(path, ReadLogLevel(), appender, kPlugInKeyId);
    started = true;
    LogVersion(version, name);
}

void InitCryptLog(const fs::path& path, plog::Severity severity, plog::IAppender* appender, int keyId)
{
    auto keyManager = std::make_shared<const CryptLog::LogKeyManager>(
        keyId, CryptLog::ReadLogKeys(*settings::GetSettingsManager()));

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

void LogVersion(const PlugInVersion& version, const std::string& name)
{
    LOG_AT(plog::info, "orb::cmn::utils::LogVersion", 161)
        << "Product name: " << name << ", version: " << FormatForLog(version);
}

}  // namespace orb::cmn::utils
