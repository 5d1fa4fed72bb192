#include "common/XmlLoader.h"

#include "common/XmlException.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using cmn::xml::LoadFromFile;

TEST(XmlLoaderTest, LoadsAUtf8Document)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("profile.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<GoogleUserInfo><Name>\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0</Name>"
        "</GoogleUserInfo>");
    TiXmlDocument document;
    LoadFromFile(path, document, TIXML_ENCODING_UTF8);

    const TiXmlElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Value(), "GoogleUserInfo");
    EXPECT_STREQ(root->FirstChildElement("Name")->GetText(), "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0");
}

void ExpectUnreadable(const std::string& content)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("broken.xml", content);
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        FAIL() << "loaded: " << content;
    } catch (const cmn::XmlException& e) {
        EXPECT_STREQ(e.GetFunction(), "cmn::xml::LoadFromFile");
        EXPECT_EQ(e.GetLine(), 236);
        EXPECT_EQ(e.GetCode().GetKind(), 52);
        EXPECT_EQ(e.GetUserMessage(), "Unable to read file");
        EXPECT_EQ(e.GetFullMessage(),
            "User message: Unable to read file. Xml error code: 0x34 full message: Can't load file " + path.string());
    }
}

TEST(XmlLoaderTest, DocumentsThatDoNotParse)
{
    ExpectUnreadable("<GoogleUserInfo><Name>unclosed</GoogleUserInfo>");
    ExpectUnreadable("");
    const char garbage[] = "\0\x01\x02 not xml at all";
    ExpectUnreadable(std::string(garbage, sizeof garbage - 1));
}

TEST(XmlLoaderTest, AFileThatCannotBeOpenedCarriesTheOpenFailure)
{
    test::TempDir dir;
    const auto path = dir.Path() / "missing.xml";
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        FAIL() << "loaded a missing file";
    } catch (const cmn::XmlException& e) {
        const std::string openFailure = "Can't open file: file does not exist " + path.string();
        EXPECT_EQ(e.GetLine(), 241);
        EXPECT_EQ(e.GetCode().GetKind(), 52);
        EXPECT_EQ(e.GetUserMessage(), openFailure);
        EXPECT_EQ(e.GetFullMessage(),
            "User message: " + openFailure + ". Xml error code: 0x34 full message: User message: " + openFailure
                + ". System error code: 0x2. System error message: The system cannot find the file "
                  "specified.\r\n");
    }
}

TEST(XmlLoaderTest, LoadingAMissingFileLeavesTheFolderAsItWas)
{
    test::TempDir dir;
    dir.WriteFile("Manifest.xml", "<a/>");
    const auto before = test::ListTree(dir.Path());

    TiXmlDocument document;
    EXPECT_THROW(LoadFromFile(dir.Path() / "UserInfo.xml", document, TIXML_ENCODING_UTF8), cmn::XmlException);
    EXPECT_THROW(LoadFromFile(dir.Path() / "Avatar" / "x.xml", document, TIXML_ENCODING_UTF8), cmn::XmlException);

    EXPECT_EQ(test::ListTree(dir.Path()), before);
}

}  // namespace
