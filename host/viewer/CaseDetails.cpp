/*
 * Loads and saves six case detail texts under the CaseDetails group of the INI settings file. Both
 * calls do nothing useful when no settings file path is known.
 */
#include "host/viewer/CaseDetails.h"

#include "settings/AppPaths.h"

#include <QSettings>

#include <memory>

namespace viewer {
namespace {

const QString kGroup = QStringLiteral("CaseDetails");

// The settings file's case details group; null without a settings file.
std::unique_ptr<QSettings> OpenGroup()
{
    const std::string path = orb::cmn::utils::GetSettingsFilePath().string();
    // With no path, RememberedCaseDetails returns empty details and RememberCaseDetails stores
    // nothing.
    if (path.empty())
        return nullptr;
    auto settings = std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
    settings->beginGroup(kGroup);
    return settings;
}

}  // namespace

CaseDetails RememberedCaseDetails()
{
    const std::unique_ptr<QSettings> settings = OpenGroup();
    if (!settings)
        return {};
    CaseDetails details;
    // A key not yet written gives an invalid value, whose toString is empty.
    details.caseNumber = settings->value(QStringLiteral("Case")).toString();
    details.examiner = settings->value(QStringLiteral("Examiner")).toString();
    details.agency = settings->value(QStringLiteral("Agency")).toString();
    details.exhibit = settings->value(QStringLiteral("Exhibit")).toString();
    details.notes = settings->value(QStringLiteral("Notes")).toString();
    details.timeZone = settings->value(QStringLiteral("TimeZone")).toString();
    return details;
}

void RememberCaseDetails(const CaseDetails& details)
{
    const std::unique_ptr<QSettings> settings = OpenGroup();
    if (!settings)
        return;
    // QSettings writes these values out no later than its destruction, when the unique_ptr ends at
    // the close of this function.
    settings->setValue(QStringLiteral("Case"), details.caseNumber);
    settings->setValue(QStringLiteral("Examiner"), details.examiner);
    settings->setValue(QStringLiteral("Agency"), details.agency);
    settings->setValue(QStringLiteral("Exhibit"), details.exhibit);
    settings->setValue(QStringLiteral("Notes"), details.notes);
    settings->setValue(QStringLiteral("TimeZone"), details.timeZone);
}

}  // namespace viewer
