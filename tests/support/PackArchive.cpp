/*
 * Builds a bsdtar command line for a zip or a gzip tar and runs it through /bin/sh, failing the
 * test with the tool's stderr when it exits non-zero.
 */
#include "tests/support/PackArchive.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

namespace test {

void PackArchive(const boost::filesystem::path& archive, const boost::filesystem::path& folder,
    const std::vector<std::string>& names)
{
    // Through the shell, which finds bsdtar on the search path.
    std::vector<std::string> arguments = { "-c", "exec bsdtar \"$@\"", "bsdtar", "-c", "-f", archive.string() };
    // The extension picks the format: ".zip" gives zip, anything else, such as ".tar.gz", gets -z.
    if (archive.extension() == ".zip")
        arguments.insert(arguments.end(), { "--format", "zip" });
    else
        arguments.push_back("-z");
    // -C makes the names that follow relative to folder, so the archive holds them without the
    // folder's own path.
    arguments.insert(arguments.end(), { "-C", folder.string() });
    arguments.insert(arguments.end(), names.begin(), names.end());
    const ProgramResult result = RunProgram("/bin/sh", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace test
