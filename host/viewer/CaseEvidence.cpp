/*
 * Gathers what a CASE bundle records of one examination. The profile, the ledger of the open, the
 * members and the avatar path are copied from the Examination. An examination action is added that
 * names both tools, spans from the ledger's time taken to reportTime, names the examiner and
 * exhibit, and carries descriptions drawn from the report header.
 */
#include "host/viewer/CaseEvidence.h"

#include <QDir>

namespace viewer {
namespace {

// Writes one "label: value" per pair, joined by newlines with none at the end. For example, (Case,
// 7) and (Agency, X) give "Case: 7\nAgency: X".
QString Lines(const std::vector<std::pair<QString, QString>>& lines)
{
    QStringList texts;
    for (const auto& [label, value] : lines)
        texts << label + QStringLiteral(": ") + value;
    return texts.join(QLatin1Char('\n'));
}

// The avatar file, or the profile photo of an unpacked Takeout export.
QString AvatarPath(const Examination& examination)
{
    // Returns the first evidence file with the matching role, or an empty path when there is none.
    const QString role = examination.takeout ? QStringLiteral("Profile photo") : QStringLiteral("Avatar file");
    for (const EvidenceFile& file : examination.evidence) {
        if (file.role == role)
            return file.path;
    }
    return {};
}

}  // namespace

casebundle::CaseEvidence CaseEvidenceOf(const Examination& examination, const CaseDetails& details,
    const writers::ExaminerHeader& header, const QDateTime& reportTime)
{
    casebundle::CaseEvidence evidence;
    evidence.profile = examination.profile;
    evidence.ledger = examination.opened;
    evidence.members = examination.members;
    const QString avatar = AvatarPath(examination);
    if (!avatar.isEmpty())
        evidence.avatarPath = QDir(examination.downloadFolder).relativeFilePath(avatar);

    casebundle::CaseExamination& action = evidence.examination;
    action.tools = { { QStringLiteral("userinfo-viewer"), QStringLiteral(USERINFO_VIEWER_VERSION) },
        { QStringLiteral("User Info module"), examination.moduleVersion } };
    action.start = examination.opened.taken;
    action.end = reportTime;
    action.examiner = details.examiner;
    action.exhibit = details.exhibit;
    // The descriptions come in this order: the case lines as one text, then all alerts as one
    // text, then each Integrity line as a text of its own.
    if (!header.caseLines.empty())
        action.descriptions << Lines(header.caseLines);
    if (!header.alerts.isEmpty())
        action.descriptions << header.alerts.join(QLatin1Char('\n'));
    for (const auto& line : header.lines) {
        if (line.first == QLatin1String("Integrity"))
            action.descriptions << Lines({ line });
    }
    return evidence;
}

}  // namespace viewer
