#include "logging/LogSetup.h"

#include "common/AppPaths.h"
#include "logging/EncryptingTxtConverter.h"
#include "logging/Log.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"
#include "logging/ProxyAppender.h"
#include "settings/SettingsManager.h"

#include <boost/filesystem/operations.hpp>
#include <plog/Appenders/RollingFileAppender.h>
#include <plog/Formatters/TxtFormatter.h>
#include <plog/Init.h>

#include <mutex>

namespace orb::cmn::utils {
namespace {

namespace fs = boost::filesystem;

using EncryptedFileAppender = plog::RollingFileAppender<plog::TxtFormatter, CryptLog::EncryptingTxtConverter>;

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
    InitCryptLog(GetLogFilePath(), ReadLogLevel(), appender, kPlugInKeyId);
    started = true;
    LogVersion(version, name);
}

void InitCryptLog(const fs::path& path, plog::Severity severity, plog::IAppender* appender, int keyId)
{
    auto keyManager = std::make_shared<const CryptLog::LogKeyManager>(
        keyId, CryptLog::ReadLogKeys(*settings::GetSettingsManager()));

    boost::system::error_code error;
    const fs::file_status status = fs::status(path, error);
    if ((error || !fs::exists(status)) && keyManager->GetKeyId() != -1) {
        fs::create_directories(path.parent_path(), error);
        CryptLog::LogFileHeader::Write(path.string(), keyId);
    }

    if (appender) {
        plog::init<0>(severity, appender);
        plog::get<0>()->setMaxSeverity(severity);
        return;
    }

    CryptLog::SetLogKeyManager(keyManager);
    CryptLog::ProxyAppender& proxy = GetProxyAppender();
    proxy.SetTarget(std::make_unique<EncryptedFileAppender>(path.c_str(), 0, 0));
    plog::get<0>()->setMaxSeverity(severity);
}

void LogVersion(const PlugInVersion& version, const std::string& name)
{
    LOG_AT(plog::info, "orb::cmn::utils::LogVersion", 161)
        << "Product name: " << name << ", version: " << FormatForLog(version);
}

}  // namespace orb::cmn::utils
