#pragma once

#include <boost/filesystem/path.hpp>

#include <optional>
#include <vector>

namespace cmn::archive {

// The archives of one export. A large export comes in parts that share a name
// up to their part number: "takeout-20261201T101010Z-001.zip", "-002.zip", ...
// (".zip", ".tgz" or ".tar.gz").

// The part number in an archive's name; none when the name has none.
std::optional<unsigned> PartNumber(const boost::filesystem::path& archive);

// The parts in the archive's folder that share its name, the archive among
// them, sorted by part number; the archive alone when its name has no part
// number.
std::vector<boost::filesystem::path> FindPartsBeside(const boost::filesystem::path& archive);

// Archives given together, sorted by part number. Throws ArchiveException,
// naming them, when they are not parts of one export: several without a part
// number, different names, or one part number twice.
std::vector<boost::filesystem::path> OrderGivenParts(const std::vector<boost::filesystem::path>& archives);

}  // namespace cmn::archive
