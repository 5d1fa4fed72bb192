#pragma once

#include <boost/filesystem/path.hpp>

#include <optional>
#include <vector>

namespace cmn::takeout {

// A Google Takeout export as the examiner has it: unpacked in a folder, or
// still in its archives. Member names are the same in both forms, relative to
// the export's root: "Takeout/Profile/Profile.json".
struct TakeoutExport {
    // An unpacked export: the folder that holds "Takeout". Empty otherwise.
    boost::filesystem::path folder;
    // An archived export: every part, in part order. Empty otherwise.
    std::vector<boost::filesystem::path> parts;
};

// What the examiner named, seen as a Takeout export: a folder that holds
// "Takeout" or is it; one archive (.zip, .tgz, .tar.gz), with the other parts
// of its export found beside it by their common name; several archives given
// together, which must be parts of one export. None for anything else (a
// download folder, its manifest). Throws cmn::archive::ArchiveException when
// archives given together are not parts of one export.
std::optional<TakeoutExport> RecogniseExport(const std::vector<boost::filesystem::path>& inputs);

}  // namespace cmn::takeout
