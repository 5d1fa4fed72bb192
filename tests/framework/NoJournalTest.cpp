// This program has no journal plug-in beside it.

#include "tests/framework/TestPlugIn.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(NoJournalTest, MessagesGoToTheLogOnly)
{
    // The test holds only when the journal library is absent from the plug-in folder beside the
    // program.
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/Plugins/JournalPlugIn.so"));
    test::LogCapture& log = test::LogCapture::Install();
    const test::TempDir folder;
    const auto manifest = folder.WriteFile("Manifest.xml", "<manifest/>");

    test::TestPlugIn plugIn;
    plugIn.parseFailure = [] { throw std::runtime_error("broken"); };
    plugIn.SetDataPath(QString::fromStdString(manifest.string()));
    EXPECT_THROW(plugIn.RunParse(), std::runtime_error);

    // Without the journal no journal line is logged, yet the info and error messages still reach
    // the log, the error with the plug-in's prefix.
    EXPECT_TRUE(log.RecordsOf("core::GetJournalPlugIn").empty());
    EXPECT_EQ(log.RecordsOf("core::PlugInBase::AddInfo").size(), 1u);
    const auto errors = log.RecordsOf("core::PlugInBase::AddExceptionError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "[User Info]: broken");
}

}  // namespace
