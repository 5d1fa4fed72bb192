#pragma once

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The fuzz target's own temporary folder: made on first use, removed when the
// process ends normally. Files the target reads or writes live only here.
const boost::filesystem::path& ScratchFolder();

// Writes the bytes into a file below the scratch folder, making its folders,
// and returns its path.
boost::filesystem::path WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
boost::filesystem::path WriteScratchFile(const std::string& name, const std::string& content);

// Ends the process with a message: the fuzzer counts that as a finding.
[[noreturn]] void Fail(const std::string& message);

}  // namespace fuzz
