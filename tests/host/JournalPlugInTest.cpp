// The journal plug-in as the plug-ins load it: from "Plugins" beside the
// program.

#include "contract/IJournal.h"
#include "contract/IJournalPlugInBase.h"
#include "host/journal/IJournalHistory.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds the path the test loads the library from: a "Plugins" folder beside the test program, so
// JournalPlugIn.so must be placed there before the tests run.
QString PlugInPath()
{
    return QCoreApplication::applicationDirPath() + "/Plugins/JournalPlugIn.so";
}

TEST(JournalPlugInTest, AnswersAsTheJournalPlugIn)
{
    QPluginLoader loader(PlugInPath());
    // The IID is read from the library's metadata before instance() loads it, so this check holds
    // or fails apart from creating the plug-in.
    EXPECT_EQ(loader.metaData().value("IID").toString(), "orb.core.IJournalPlugInBase");
    QObject* root = loader.instance();
    ASSERT_NE(root, nullptr) << loader.errorString().toStdString();
    // qt_metacast with the interface id checks the loaded root object itself, separately from what
    // the metadata claims.
    EXPECT_NE(root->qt_metacast("orb.core.IJournalPlugInBase"), nullptr);
    EXPECT_NE(qobject_cast<IJournalHistory*>(root), nullptr);
}

TEST(JournalPlugInTest, WritesToJournalLogInTheApplicationDataFolder)
{
    QPluginLoader loader(PlugInPath());
    QObject* root = loader.instance();
    auto* plugIn = qobject_cast<IJournalPlugInBase*>(root);
    auto* history = qobject_cast<IJournalHistory*>(root);
    ASSERT_NE(plugIn, nullptr);
    ASSERT_NE(history, nullptr);
    IJournal* journal = plugIn->GetJournal();
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->IsReady());
    // The test program's application-data folder lies in its temporary home.
    const std::string folder = std::getenv("APPDATA");
    EXPECT_EQ(plugIn->GetJournalFilePath().toStdString(), folder + "/Norvalis/Norvalis Nimbrel Harbor/Journal.log");

    // The old-style SIGNAL macro connects by name through the plain QObject root; the spy is set
    // up before the write so the one EntryAdded it causes is counted.
    QSignalSpy added(root, SIGNAL(EntryAdded(JournalEntry)));
    // The history may already hold entries, so the checks count only the one entry this test adds.
    const int known = history->GetEntries().size();
    journal->WriteWarning("[User Info]: probe");

    const auto entries = history->GetEntries();
    ASSERT_EQ(entries.size(), known + 1);
    EXPECT_EQ(entries.back().level, JournalLevel::Warning);
    EXPECT_EQ(entries.back().text, "[User Info]: probe");
    EXPECT_EQ(added.count(), 1);
    const std::string content = test::ReadFile(plugIn->GetJournalFilePath().toStdString());
    // The line is found without its leading time: a tab, the level name, a tab, the text and a
    // newline.
    EXPECT_NE(content.find("\tWarning\t[User Info]: probe\n"), std::string::npos) << content;
}

}  // namespace
