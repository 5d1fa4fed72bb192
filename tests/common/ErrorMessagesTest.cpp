/*
 * Checks cmn::GetErrorMessage, which turns a numeric error kind into user-facing text: listed
 * kinds give fixed texts, three manifest-parsing kinds share one text, kinds without a row give a
 * generic text carrying the number, and texts with links come back with an address in place of a
 * placeholder.
 */
#include "common/ErrorMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorMessagesTest, KnownKinds)
{
    // The texts are compared exactly, spelling and punctuation included.
    const std::pair<unsigned, const char*> cases[] = {
        { 0, "No error" },
        { 2, "Invalid parameter" },
        { 20, "Backup format is not supported by Lockerscope" },
        { 41, "Too many verification attemps has been performed" },
        { 50, "Unable to open file" },
        { 51, "Unable to create file or directory (or not enough free disk space)" },
        { 52, "Unable to read file" },
        { 55, "File already exists" },
        { 57, "There is no free space left on the device" },
        { 100, "The operation has been cancelled by user." },
        { 253, "Apple MobileMe or iCloud error" },
    };
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(cmn::GetErrorMessage(kind), text) << "kind " << kind;
}

TEST(ErrorMessagesTest, ManifestParsingKindsShareOneText)
{
    const std::string text = "Can't open backup: Parsing Manifest.mbdb error occur";
    EXPECT_EQ(cmn::GetErrorMessage(64), text);
    EXPECT_EQ(cmn::GetErrorMessage(65), text);
    EXPECT_EQ(cmn::GetErrorMessage(66), text);
}

TEST(ErrorMessagesTest, KindsWithoutARowGetTheUnexpectedText)
{
    // 12, 13 and 99 fall between listed kinds; 254, 255 and 1000 lie above 253, the highest one
    // listed.
    for (unsigned kind : { 12u, 13u, 99u, 254u, 255u, 1000u }) {
        EXPECT_EQ(cmn::GetErrorMessage(kind),
            "Unexpected error: " + std::to_string(kind) + ". Please contact our development team.");
    }
}

TEST(ErrorMessagesTest, LinkTextsHaveTheirAddressesFilledIn)
{
    const std::string feature = cmn::GetErrorMessage(91);
    // rfind from position 0 finds the text only at the start, so a result of 0 is a starts-with
    // check.
    EXPECT_EQ(feature.rfind("This feature requires <a href=\"https://", 0), 0u) << feature;
    EXPECT_NE(feature.find("\"><span style=\"color:#35AAEC;\">iCloud for Windows</span></a> ver. 4.0 or later "
                           "to be installed."),
        std::string::npos)
        << feature;
    // No %1 placeholder may be left unfilled.
    EXPECT_EQ(feature.find("%1"), std::string::npos);

    const std::string drive = cmn::GetErrorMessage(98);
    EXPECT_EQ(drive.rfind("This AppleID is not configured to use iCloud Drive. Before signing in, please enable "
                          "using iCloud Drive for this account at https://",
                  0),
        0u)
        << drive;
}

}  // namespace
