#include "settings/KeychainSecretStore.h"

#include "settings/AppPaths.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace settings {
namespace {

// A secret service that does not answer within this time is taken as absent,
// so that a hung D-Bus cannot hang the host.
constexpr int kJobTimeLimitMs = 5000;

QString ServiceName()
{
    return QString::fromUtf8(orb::cmn::utils::kApplicationName);
}

// Jobs are driven by events, so they need an application object.
bool CanRunJobs()
{
    return QCoreApplication::instance() != nullptr;
}

// Starts a job and waits for it in a local event loop. Gives the job's error,
// or OtherError when the time limit passes first. `takeResult` runs while
// the finished job still exists; the job deletes itself afterwards.
QKeychain::Error RunJob(QKeychain::Job* job, const std::function<void()>& takeResult = {})
{
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    // The loop is the context: a job that ends after the time limit reaches
    // no variable of this call.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        if (error == QKeychain::NoError && takeResult)
            takeResult();
        loop.quit();
    });
    QTimer::singleShot(kJobTimeLimitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();
    return error;
}

}  // namespace

std::optional<QString> KeychainSecretStore::Read(const QString& key)
{
    if (!CanRunJobs())
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(ServiceName());
    job->setKey(key);
    QString value;
    switch (RunJob(job, [&] { value = job->textData(); })) {
    case QKeychain::NoError: return value;
    case QKeychain::EntryNotFound: return QString();
    default: return std::nullopt;
    }
}

bool KeychainSecretStore::Write(const QString& key, const QString& value)
{
    if (!CanRunJobs())
        return false;
    auto* job = new QKeychain::WritePasswordJob(ServiceName());
    job->setKey(key);
    job->setTextData(value);
    return RunJob(job) == QKeychain::NoError;
}

bool KeychainSecretStore::Remove(const QString& key)
{
    if (!CanRunJobs())
        return false;
    auto* job = new QKeychain::DeletePasswordJob(ServiceName());
    job->setKey(key);
    const QKeychain::Error error = RunJob(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

}  // namespace settings
