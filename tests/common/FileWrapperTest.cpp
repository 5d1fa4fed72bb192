/*
 * Tests for cmn::FileWrapper, which opens a path in one of a table of modes and, on failure,
 * either throws SystemErrorException or leaves a null handle. Each test makes a fresh
 * test::TempDir and creates the files it needs. It then opens them through the constructor,
 * InitFile or OpenRegularFile, and checks the handle, the file's contents afterwards, or the
 * exception's function, line value, kind, error number and user message. OpenRegularFile must take
 * only regular files and leave a blocking read-only descriptor. AppendRest must add every
 * remaining byte to a string or a char vector.
 */
#include "common/FileWrapper.h"

#include "common/SystemErrorException.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

using cmn::FileWrapper;

// Opens the path with raising turned on and requires a throw whose fields all match the arguments,
// so one helper covers the missing-path message and the plain one. If nothing is thrown, FAIL
// returns from this helper only, and the calling test goes on to its next check.
void ExpectOpenFailure(const boost::filesystem::path& path, int mode, int line, std::uint8_t kind,
    std::uint32_t errorNumber, const std::string& userMessage)
{
    try {
        FileWrapper file(path, mode, true);
        FAIL() << "opened " << path;
    } catch (const cmn::SystemErrorException& e) {
        EXPECT_STREQ(e.GetFunction(), "cmn::FileWrapper::InitFile");
        EXPECT_EQ(e.GetLine(), line);
        EXPECT_EQ(e.GetCode().GetKind(), kind);
        EXPECT_EQ(e.GetErrorNumber(), errorNumber);
        EXPECT_EQ(e.GetUserMessage(), userMessage);
    }
}

// A missing file and a file whose parent folder is missing give the same kind, error number and
// message, whether the open is to read or to write.
TEST(FileWrapperTest, MissingFileRaisesWithFileDoesNotExist)
{
    test::TempDir dir;
    const auto path = dir.Path() / "missing.xml";

    ExpectOpenFailure(
        path, FileWrapper::kModeReadBinary, 69, 55, 2, "Can't open file: file does not exist " + path.string());
    ExpectOpenFailure(dir.Path() / "no-folder" / "file.xml", FileWrapper::kModeWriteBinary, 69, 55, 2,
        "Can't open file: file does not exist " + (dir.Path() / "no-folder" / "file.xml").string());
}

TEST(FileWrapperTest, MissingFileWithoutRaisingGivesANullHandle)
{
    test::TempDir dir;
    // With raising turned off, the failed open leaves a null handle and creates nothing, as the
    // empty listing of the folder shows.
    FileWrapper file(dir.Path() / "missing.xml", FileWrapper::kModeReadBinary, false);

    EXPECT_EQ(file.GetHandle(), nullptr);
    EXPECT_TRUE(test::ListTree(dir.Path()).empty());
}

TEST(FileWrapperTest, OtherFailuresTellAnExistingPathFromAMissingOne)
{
    test::TempDir dir;
    const auto file = dir.WriteFile("plain", "x");

    // A folder cannot be opened for writing: the path exists.
    ExpectOpenFailure(dir.Path(), FileWrapper::kModeWriteBinary, 72, 50, 31, "Can't open file " + dir.Path().string());
    // Below a plain file nothing can exist.
    ExpectOpenFailure(
        file / "child", FileWrapper::kModeWriteBinary, 72, 51, 3, "Can't open file " + (file / "child").string());
}

// The file exists, so the refusal comes from the mode alone: kModeNone and values outside the
// table such as 11 and -1 all give the plain message that names the path.
TEST(FileWrapperTest, ModesOutsideTheTableAreRefused)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("data", "abc");
    for (int mode : { static_cast<int>(FileWrapper::kModeNone), 11, -1 })
        ExpectOpenFailure(path, mode, 72, 2, 87, "Can't open file " + path.string());
}

// A mode, paired with what the three-byte file "abc" holds after one 'X' is written through that
// mode.
struct ModeCase {
    int mode;
    const char* contentAfterWritingX;
};

class FileWrapperModeTest : public ::testing::TestWithParam<ModeCase> { };

// The inner block destroys the wrapper before the file is read back, so the 'X' has reached the
// disk. In read modes the fputc fails and "abc" stays; write modes truncate to "X"; read-update
// modes overwrite the first byte; append modes add at the end.
TEST_P(FileWrapperModeTest, WritingIntoAnExistingFile)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("data", "abc");
    {
        FileWrapper file(path, GetParam().mode, true);
        ASSERT_NE(file.GetHandle(), nullptr);
        std::fputc('X', file.GetHandle());
    }
    EXPECT_EQ(test::ReadFile(path), GetParam().contentAfterWritingX);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileWrapperModeTest,
    ::testing::Values(ModeCase { FileWrapper::kModeRead, "abc" }, ModeCase { FileWrapper::kModeWrite, "X" },
        ModeCase { FileWrapper::kModeReadUpdate, "Xbc" }, ModeCase { FileWrapper::kModeWriteUpdate, "X" },
        ModeCase { FileWrapper::kModeReadBinary, "abc" }, ModeCase { FileWrapper::kModeWriteBinary, "X" },
        ModeCase { FileWrapper::kModeAppendBinary, "abcX" }, ModeCase { FileWrapper::kModeReadUpdateBinary, "Xbc" },
        ModeCase { FileWrapper::kModeWriteUpdateBinary, "X" },
        ModeCase { FileWrapper::kModeAppendUpdateBinary, "abcX" }));

// InitFile on an open wrapper closes the former stream before opening the new one, so the buffered
// 'A' is in the first file before the second is read. Close then leaves a null handle.
TEST(FileWrapperTest, ReopeningClosesTheFormerStreamAndCloseForgetsIt)
{
    test::TempDir dir;
    const auto first = dir.WriteFile("first", "1");
    const auto second = dir.WriteFile("second", "2");

    FileWrapper file(first, FileWrapper::kModeWriteBinary, true);
    std::fputc('A', file.GetHandle());
    file.InitFile(second, FileWrapper::kModeReadBinary, true);
    EXPECT_EQ(test::ReadFile(first), "A");  // flushed by the close
    EXPECT_EQ(std::fgetc(file.GetHandle()), '2');

    file.Close();
    EXPECT_EQ(file.GetHandle(), nullptr);
}

// Only regular files are read: a FIFO would make the open wait for a writer,
// and a folder opens but does not read.
TEST(FileWrapperTest, OpenRegularFileRefusesAnythingElseWithoutWaiting)
{
    test::TempDir dir;
    const auto fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The folder and the FIFO are refused alike. If the open waited on the FIFO, the test would
    // hang instead of failing.
    for (const auto& path : { dir.Path(), fifo }) {
        try {
            FileWrapper file;
            file.OpenRegularFile(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const cmn::SystemErrorException& e) {
            EXPECT_STREQ(e.GetFunction(), "cmn::FileWrapper::OpenRegularFile");
            // "The parameter is incorrect."
            EXPECT_EQ(e.GetCode().GetKind(), 2);
            EXPECT_EQ(e.GetErrorNumber(), 87u);
            EXPECT_EQ(e.GetUserMessage(), "Can't open file: not a regular file " + path.string());
        }
    }

    // A regular three-byte file reads back whole, and the buffer's zeroed fourth byte ends the
    // string for EXPECT_STREQ.
    FileWrapper file;
    file.OpenRegularFile(dir.WriteFile("plain", "abc"));
    char buffer[4] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file.GetHandle()), 3u);
    EXPECT_STREQ(buffer, "abc");
}

// The descriptor is opened without waiting, then reads as any file does.
TEST(FileWrapperTest, OpenRegularFileLeavesTheDescriptorBlocking)
{
    test::TempDir dir;
    FileWrapper file;
    file.OpenRegularFile(dir.WriteFile("plain", "abc"));
    const int flags = ::fcntl(::fileno(file.GetHandle()), F_GETFL);
    EXPECT_EQ(flags & O_NONBLOCK, 0);
    EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
}

TEST(FileWrapperTest, AppendRestAppendsTheWholeFile)
{
    test::TempDir dir;
    // Empty, shorter than one read, exactly one read, and several reads.
    for (const std::size_t size : { 0u, 3u, 65536u, 65537u, 150000u }) {
        std::string content(size, '\0');
        // Byte i is i * 7 mod 251 (e.g. i = 37 gives 259 mod 251 = 8), so nearly every byte value
        // shows up, including zero, and a dropped, repeated or cut-short chunk would change the
        // result.
        for (std::size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 % 251);
        const auto path = dir.WriteFile("file-" + std::to_string(size), content);

        FileWrapper text;
        text.OpenRegularFile(path);
        // The target starts as "old" to show that AppendRest appends rather than replaces; the
        // same file is then read again into a char vector.
        std::string textBytes = "old";
        ASSERT_TRUE(text.AppendRest(textBytes)) << size;
        EXPECT_TRUE(textBytes == "old" + content) << size << " bytes: " << textBytes.size() << " read";

        FileWrapper binary;
        binary.OpenRegularFile(path);
        std::vector<char> binaryBytes { 'o', 'l', 'd' };
        ASSERT_TRUE(binary.AppendRest(binaryBytes)) << size;
        EXPECT_TRUE(std::string(binaryBytes.begin(), binaryBytes.end()) == "old" + content)
            << size << " bytes: " << binaryBytes.size() << " read";
    }
}

TEST(FileWrapperTest, AppendRestTellsAFailedRead)
{
    test::TempDir dir;
    // A folder opens in read mode without a throw, but reading it fails: AppendRest returns false,
    // errno is EISDIR and the string keeps its old text.
    FileWrapper folder(dir.Path(), FileWrapper::kModeReadBinary, true);
    std::string bytes = "old";
    errno = 0;
    EXPECT_FALSE(folder.AppendRest(bytes));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(bytes, "old");
}

// A missing path gives OpenRegularFile the same line value, error number and message that InitFile
// gives for a missing file.
TEST(FileWrapperTest, OpenRegularFileRaisesOpenFailuresAsInitFileDoes)
{
    test::TempDir dir;
    const auto path = dir.Path() / "missing.xml";
    try {
        FileWrapper file;
        file.OpenRegularFile(path);
        ADD_FAILURE() << "opened " << path;
    } catch (const cmn::SystemErrorException& e) {
        EXPECT_EQ(e.GetLine(), 69);
        EXPECT_EQ(e.GetErrorNumber(), 2u);
        EXPECT_EQ(e.GetUserMessage(), "Can't open file: file does not exist " + path.string());
    }
}

}  // namespace
