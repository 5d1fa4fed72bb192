#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

namespace test {

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const boost::filesystem::path& Path() const { return m_path; }
    // Writes a file below the folder and returns its path.
    boost::filesystem::path WriteFile(const std::string& name, const std::string& content) const;

private:
    boost::filesystem::path m_path;
};

// Every entry below a folder, sorted: a regular file with its size and the
// SHA-256 of its content ("unreadable" when it cannot be read), anything else
// with the size -1. Equal listings mean that nothing was added, removed,
// resized or rewritten.
std::vector<std::string> ListTree(const boost::filesystem::path& folder);

// The whole content of a file.
std::string ReadFile(const boost::filesystem::path& path);

}  // namespace test
