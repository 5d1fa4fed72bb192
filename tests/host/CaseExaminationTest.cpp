// The examination in a CASE bundle: the action that used the tools on the
// files and found the account, who did it, and the exhibit.

#include "host/casebundle/CaseBundle.h"

#include "tests/host/CaseBundleReader.h"
#include "tests/support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using test::CaseBundleReader;
using test::RefIds;

// Builds a CASE bundle from test::SmallEvidence with changes to its examination part, reads it
// back through CaseBundleReader, and checks the single InvestigativeAction and ProvenanceRecord it
// holds. The action must name the analytic tools as instrument, the ledger's files as object, and
// the account followed by the record as result. The record must point at the account alone. Start
// and end times must come out in UTC. A Person performer and an exhibit number must appear only
// when the evidence gives them.
const QString kAction = "case-investigation:InvestigativeAction";
const QString kRecord = "case-investigation:ProvenanceRecord";
const QString kPerson = "uco-identity:Person";

// Collects each object's @id in the order given, so the EXPECT_EQ comparisons against RefIds below
// also require the same order.
QStringList IdsOf(const std::vector<QJsonObject>& objects)
{
    QStringList ids;
    for (const QJsonObject& object : objects)
        ids << object.value("@id").toString();
    return ids;
}

TEST(CaseExaminationTest, TheToolsWereUsedOnEveryFileAndFoundTheAccount)
{
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    // Two descriptions are given, so the check on the action shows that every line is carried over
    // in order, not just the first.
    evidence.examination.descriptions = QStringList({ "Case: 2026/14", "The files were not changed." });
    const CaseBundleReader bundle(evidence);
    const QJsonObject action = bundle.Only(kAction);
    const QJsonObject record = bundle.Only(kRecord);
    // Account() gives the account object; its @id must be the first result of the action and the
    // only object of the record.
    const QString accountId = bundle.Account().value("@id").toString();

    const std::vector<QJsonObject> tools = bundle.OfType("uco-tool:AnalyticTool");
    QStringList named;
    for (const QJsonObject& tool : tools)
        named << tool.value("uco-core:name").toString() + " " + tool.value("uco-tool:version").toString();
    EXPECT_EQ(named, QStringList({ "userinfo-viewer 3.1.0", "User Info module 3.1.0.7" }));
    EXPECT_EQ(RefIds(action.value("uco-action:instrument")), IdsOf(tools));
    const QStringList fileIds = IdsOf(bundle.OfType("uco-observable:File"));
    // SmallEvidence is expected to give three ledger entries, and the action's object list must
    // equal all the File ids in bundle order.
    EXPECT_EQ(fileIds.size(), 3);
    EXPECT_EQ(RefIds(action.value("uco-action:object")), fileIds);
    EXPECT_EQ(RefIds(action.value("uco-action:result")), QStringList({ accountId, record.value("@id").toString() }));
    EXPECT_EQ(RefIds(record.value("uco-core:object")), QStringList { accountId });
    EXPECT_EQ(test::Descriptions(action), evidence.examination.descriptions);
    EXPECT_EQ(action.value("uco-core:name").toString(), "User Info examination");
}

// The times in UTC whatever zone the clock gave, milliseconds only when there are any.
TEST(CaseExaminationTest, TheActionsTimesAreUtc)
{
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    // A fixed offset two hours east of UTC, so every written time is two hours earlier:
    // 10:00:05.870 becomes 08:00:05.870Z, keeping its milliseconds.
    const QTimeZone plusTwo(2 * 3600);
    evidence.examination.start = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5, 870), plusTwo);
    // This time has no milliseconds, so the written value has no fraction; 01:30 at +2 falls at
    // 23:30Z on the previous day, so the date moves too.
    evidence.examination.end = QDateTime(QDate(2026, 3, 2), QTime(1, 30, 0), plusTwo);
    const QJsonObject action = CaseBundleReader(evidence).Only(kAction);
    EXPECT_EQ(action.value("uco-action:startTime"),
        QJsonValue(QJsonObject { { "@type", "xsd:dateTime" }, { "@value", "2026-03-01T08:00:05.870Z" } }));
    EXPECT_EQ(action.value("uco-action:endTime"),
        QJsonValue(QJsonObject { { "@type", "xsd:dateTime" }, { "@value", "2026-03-01T23:30:00Z" } }));
}

TEST(CaseExaminationTest, TheExaminerAndTheExhibitOnlyWhenGiven)
{
    // All four combinations of examiner and exhibit, given or empty; each case builds its own
    // fresh evidence.
    const struct {
        QString examiner;
        QString exhibit;
    } cases[] = {
        { "R. Horvat", "EX-2026-014" },
        { "R. Horvat", {} },
        { {}, "EX-2026-014" },
        { {}, {} },
    };
    for (const auto& c : cases) {
        // Labels any failure with the case; an empty field shows as a blank on its side of the
        // slash.
        SCOPED_TRACE(c.examiner.toStdString() + " / " + c.exhibit.toStdString());
        casebundle::CaseEvidence evidence = test::SmallEvidence();
        evidence.examination.examiner = c.examiner;
        evidence.examination.exhibit = c.exhibit;
        const CaseBundleReader bundle(evidence);
        const QJsonObject action = bundle.Only(kAction);
        const std::vector<QJsonObject> people = bundle.OfType(kPerson);
        if (c.examiner.isEmpty()) {
            EXPECT_TRUE(people.empty());
            EXPECT_FALSE(action.contains("uco-action:performer"));
        } else {
            // ASSERT ends the test before people[0] is indexed when there is not exactly one
            // Person.
            ASSERT_EQ(people.size(), 1u);
            EXPECT_EQ(people[0].value("uco-core:name").toString(), c.examiner);
            EXPECT_EQ(RefIds(action.value("uco-action:performer")), IdsOf(people));
        }
        const QJsonObject record = bundle.Only(kRecord);
        // An absent key reads back as an empty string, so the next check also holds when no
        // exhibit was given.
        EXPECT_EQ(record.contains("case-investigation:exhibitNumber"), !c.exhibit.isEmpty());
        EXPECT_EQ(record.value("case-investigation:exhibitNumber").toString(), c.exhibit);
    }
}

}  // namespace
