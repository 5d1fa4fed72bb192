#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

namespace test {

// A small file system (tmpfs) mounted at a new folder, holding the given
// files and then filled to the last byte, so that any further write fails
// with "No space left on device". Mounting needs root; where it is not
// possible, Mounted() is false and Reason() says why; Full() tells whether
// the filling worked. Unmounted when the object goes.
class FullDisk {
public:
    FullDisk(const boost::filesystem::path& folder, const std::string& fileName, const std::string& content);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Reason() const { return m_reason; }
    bool Full() const { return m_full; }
    const boost::filesystem::path& Path() const { return m_folder; }

private:
    boost::filesystem::path m_folder;
    bool m_mounted = false;
    bool m_full = false;
    std::string m_reason;
};

}  // namespace test
