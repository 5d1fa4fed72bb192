// Loading libarchive at run time: the system's library gives every
// function, and a library that cannot be loaded or lacks one is refused with
// its name and the loader's reason.

#include "common/archive/ArchiveException.h"
#include "common/archive/LibArchive.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

using cmn::archive::ArchiveException;
using cmn::archive::LibArchive;

TEST(LibArchiveTest, TheSystemLibraryGivesEveryFunction)
{
    const LibArchive& lib = LibArchive::Get();
#define USERINFO_EXPECT_RESOLVED(name) EXPECT_NE(lib.name, nullptr) << #name;
    USERINFO_LIBARCHIVE_FUNCTIONS(USERINFO_EXPECT_RESOLVED)
#undef USERINFO_EXPECT_RESOLVED
    EXPECT_EQ(&LibArchive::Get(), &lib);
    // The pointers reach the library: a reader is made and freed.
    struct ::archive* reader = lib.read_new();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(lib.read_free(reader), ARCHIVE_OK);
}

TEST(LibArchiveTest, AnUnusableLibraryIsRefusedWithTheLoadersReason)
{
    struct Case {
        QString name;
        int version;
        std::string message;  // how the message starts
        std::string reason;   // the loader's words after that, if any
    };
    const Case cases[] = {
        { QStringLiteral("userinfo-no-such-library"), 13,
            "The library libuserinfo-no-such-library.so.13 that reads zip and tar.gz archives cannot be loaded: ",
            "cannot open shared object file" },
        // zlib loads but holds none of libarchive's functions.
        { QStringLiteral("z"), 1,
            "The library libz.so.1 that reads zip and tar.gz archives lacks the function archive_entry_filetype.", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        try {
            LibArchive::Load(c.name, c.version);
            ADD_FAILURE() << "loaded";
        } catch (const ArchiveException& e) {
            const std::string message = e.GetUserMessage();
            EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
            EXPECT_NE(message.find(c.reason, c.message.size()), std::string::npos) << message;
        }
    }
}

}  // namespace
