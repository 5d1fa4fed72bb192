/*
 * Locates the bundled Takeout sample, copies folder trees, and runs the archive-making program
 * into a temporary folder of its own, taking a ListTree snapshot right after.
 */
#include "tests/support/TakeoutArchives.h"

#include "tests/support/ChildProcess.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace test {

boost::filesystem::path TakeoutSample()
{
    return boost::filesystem::path(SAMPLES_DIR) / "google-takeout";
}

void CopyTree(const boost::filesystem::path& folder, const boost::filesystem::path& target)
{
    boost::filesystem::create_directories(target);
    for (boost::filesystem::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // lexically_relative maps each entry to the same relative path below target; folders are
        // created before the files they contain because the iterator visits a folder before its
        // entries.
        const boost::filesystem::path copy = target / entry->path().lexically_relative(folder);
        if (boost::filesystem::is_directory(entry->path()))
            boost::filesystem::create_directories(copy);
        else
            boost::filesystem::copy_file(entry->path(), copy);
    }
}

TakeoutArchives::TakeoutArchives()
{
    const ProgramResult made = RunProgram(MAKE_TAKEOUT_ARCHIVES, { m_folder.Path().string() });
    // A failed script is recorded as a test failure, but the listing is still taken of whatever
    // was made.
    EXPECT_EQ(made.exitCode, 0) << made.err;
    m_made = ListTree(m_folder.Path());
}

}  // namespace test
