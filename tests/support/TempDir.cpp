/*
 * Creates a uniquely named folder in the system temp directory and removes it recursively on
 * destruction. Helpers write files below it, read files whole, and take a sorted listing with
 * sizes and SHA-256 digests, so two trees can be compared as plain string vectors.
 */
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <QCryptographicHash>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace test {
namespace {

// Read in pieces, so that a large file is never held whole.
std::string Sha256Of(const boost::filesystem::path& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    if (!stream)
        return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[1 << 16];
    // The loop also runs for the last short read: read fails then, but gcount still holds the
    // bytes it took.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
        hash.addData(buffer, static_cast<int>(stream.gcount()));
    // bad() tells a real read error apart from the normal end-of-file stop, which sets only eof
    // and fail.
    return stream.bad() ? "unreadable" : hash.result().toHex().toStdString();
}

}  // namespace

TempDir::TempDir()
    : m_path(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("userinfo-test-%%%%-%%%%-%%%%"))
{
    boost::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    boost::system::error_code ignored;
    // The error_code overload keeps remove_all from throwing in the destructor; a failed removal
    // is ignored.
    boost::filesystem::remove_all(m_path, ignored);
}

boost::filesystem::path TempDir::WriteFile(const std::string& name, const std::string& content) const
{
    const boost::filesystem::path path = m_path / name;
    // Names may contain folders: "a/b.txt" creates "a" first.
    boost::filesystem::create_directories(path.parent_path());
    std::ofstream(path.string(), std::ios::binary) << content;
    return path;
}

std::vector<std::string> ListTree(const boost::filesystem::path& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : boost::filesystem::recursive_directory_iterator(folder)) {
        if (boost::filesystem::is_regular_file(entry.status())) {
            entries.push_back(entry.path().string() + " " + std::to_string(boost::filesystem::file_size(entry.path()))
                + " " + Sha256Of(entry.path()));
        } else {
            // Folders and other non-regular entries carry -1, so they still appear in the listing.
            entries.push_back(entry.path().string() + " -1");
        }
    }
    // Sorting removes the iterator's unspecified order, so equal trees give equal listings.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string ReadFile(const boost::filesystem::path& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace test
