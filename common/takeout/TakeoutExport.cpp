/*
 * Turns the input paths into a Takeout export: a single folder that holds, or is, "Takeout", or
 * one or more archive names. Several archives go through OrderGivenParts, and a single existing
 * archive has its parts found by FindPartsBeside.
 */
#include "common/takeout/TakeoutExport.h"

#include "common/archive/ExportParts.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace cmn::takeout {
namespace {

namespace fs = boost::filesystem;

bool IsArchiveName(const fs::path& path)
{
    const std::string name = path.filename().string();
    return boost::algorithm::iends_with(name, ".zip") || boost::algorithm::iends_with(name, ".tgz")
        || boost::algorithm::iends_with(name, ".tar.gz");
}

bool IsFolder(const fs::path& path)
{
    // The error_code overload reports a path that can't be inspected as no folder instead of
    // throwing.
    boost::system::error_code error;
    return fs::is_directory(path, error);
}

// The folder without a trailing "/" or "/.".
fs::path Trimmed(fs::path folder)
{
    while (folder.filename() == "." && folder.has_parent_path())
        folder = folder.parent_path();
    return folder;
}

}  // namespace

std::optional<TakeoutExport> RecogniseExport(const std::vector<fs::path>& inputs)
{
    if (inputs.empty())
        return std::nullopt;
    if (inputs.size() == 1 && IsFolder(inputs.front())) {
        // Trimmed so that "x/Takeout/" ends in "Takeout" for the name test below.
        const fs::path folder = Trimmed(inputs.front());
        if (IsFolder(folder / "Takeout"))
            return TakeoutExport { folder, {} };
        // Made absolute so that a relative "Takeout" still has a parent folder.
        if (folder.filename() == "Takeout")
            return TakeoutExport { fs::absolute(folder).parent_path(), {} };
        return std::nullopt;
    }
    // Outside the single-folder case, every input must have an archive name; one other name
    // refuses them all.
    if (!std::all_of(inputs.begin(), inputs.end(), IsArchiveName))
        return std::nullopt;
    if (inputs.size() > 1)
        return TakeoutExport { {}, cmn::archive::OrderGivenParts(inputs) };
    boost::system::error_code error;
    // An archive that is not there is kept as named, for the walk to say so.
    if (!fs::is_regular_file(inputs.front(), error))
        return TakeoutExport { {}, inputs };
    return TakeoutExport { {}, cmn::archive::FindPartsBeside(inputs.front()) };
}

}  // namespace cmn::takeout
