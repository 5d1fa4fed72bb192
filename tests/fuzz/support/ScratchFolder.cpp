/*
 * Gives the fuzz targets one scratch folder and writes files beneath it. The folder is a
 * function-local static, so the first call makes it and every later write shares it. Each write
 * makes the parent folders, replaces the file's content and ends the process through Fail when the
 * stream reports an error.
 */
#include "tests/fuzz/support/ScratchFolder.h"

#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

const boost::filesystem::path& ScratchFolder()
{
    static const test::TempDir folder;
    return folder.Path();
}

boost::filesystem::path WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const boost::filesystem::path path = ScratchFolder() / name;
    boost::filesystem::create_directories(path.parent_path());
    // trunc matters because a shorter input must not leave bytes of the previous run's file
    // behind.
    std::ofstream file(path.string(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.close();
    if (!file)
        Fail("cannot write " + path.string());
    return path;
}

boost::filesystem::path WriteScratchFile(const std::string& name, const std::string& content)
{
    return WriteScratchFile(name, reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
}

void Fail(const std::string& message)
{
    std::fprintf(stderr, "fuzz target: %s\n", message.c_str());
    // std::abort runs no static destructors, so the static TempDir is not destroyed after a
    // failure.
    std::abort();
}

}  // namespace fuzz
