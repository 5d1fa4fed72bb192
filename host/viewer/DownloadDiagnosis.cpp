#include "host/viewer/DownloadDiagnosis.h"

#include "catalogue/ManifestReader.h"
#include "common/BaseException.h"
#include "profile/UserInfoParser.h"

#include <boost/filesystem/path.hpp>

#include <exception>
#include <functional>

namespace viewer {
namespace {

QString FailureOf(const std::function<void()>& read)
{
    try {
        read();
        return {};
    } catch (const cmn::BaseException& e) {
        return QString::fromStdString(e.GetFullMessage());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace

QString ManifestProblem(const QString& manifestPath)
{
    return FailureOf([&manifestPath] {
        google::CategoryInfo info;
        google::ManifestReader::GetCategoryInfo(
            boost::filesystem::path(manifestPath.toStdString()), google::Category::UserInfo, info);
    });
}

QString ProfileProblem(const QString& profilePath)
{
    google::userinfo::UserInfoParser parser(boost::filesystem::path(profilePath.toStdString()));
    const QString failure = FailureOf([&parser] {
        userinfo::UserInfo record;
        parser.Parse(record);
    });
    if (!failure.isEmpty() || parser.GetDataSize() > 0)
        return failure;
    return QStringLiteral("the profile has no Id");
}

}  // namespace viewer
