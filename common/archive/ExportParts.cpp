/*
 * Groups archives into the parts of one export by their file names. SplitName is the one parser:
 * it cuts the part number out of a name and keeps the rest, extension included, as the name the
 * parts must share. FindPartsBeside collects the folder's regular files that share the archive's
 * name. OrderGivenParts checks a given list with AreOneExport. Both sort by number, which needs
 * every path to split.
 */
#include "common/archive/ExportParts.h"

#include "common/archive/ArchiveException.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>

namespace cmn::archive {
namespace {

namespace fs = boost::filesystem;

// An archive's file name split at its part number.
struct PartName {
    std::string common;  // the name without "-<number>"
    unsigned number = 0;
};

bool EndsWithIgnoringCase(const std::string& name, const std::string& ending)
{
    // Only the name's letters are lowered; the endings compared with it are already lower case.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return name.size() >= ending.size()
        && std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
            [&](char a, char b) { return a == lower(b); });
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "<name>-<1 to 9 digits>.zip", ".tgz" or ".tar.gz", the extension in any
// case, the name not empty.
std::optional<PartName> SplitName(const fs::path& archive)
{
    const std::string name = archive.filename().string();
    std::size_t digitsEnd = 0;
    for (const std::string extension : { ".zip", ".tgz", ".tar.gz" }) {
        // At most one extension can match; with none, digitsEnd stays 0 and no digits are found.
        if (EndsWithIgnoringCase(name, extension))
            digitsEnd = name.size() - extension.size();
    }
    std::size_t digitsStart = digitsEnd;
    while (digitsStart > 0 && IsDigit(name[digitsStart - 1]))
        --digitsStart;
    const std::size_t digits = digitsEnd - digitsStart;
    // At least one character must come before the "-", and nine digits at most keep the number
    // inside an unsigned. For "takeout-001.zip" the digits run from 8 to 11, giving the name
    // "takeout.zip" and the number 1.
    if (digits == 0 || digits > 9 || digitsStart < 2 || name[digitsStart - 1] != '-')
        return std::nullopt;
    // The common part keeps the extension as written, so "a-1.zip" with "a-2.ZIP" or "a-2.tgz" is
    // not one export.
    return PartName { name.substr(0, digitsStart - 1) + name.substr(digitsEnd),
        static_cast<unsigned>(std::stoul(name.substr(digitsStart, digits))) };
}

void SortByNumber(std::vector<fs::path>& parts)
{
    std::sort(parts.begin(), parts.end(),
        [](const fs::path& a, const fs::path& b) { return SplitName(a)->number < SplitName(b)->number; });
}

// Each archive has a part number of its own and the same name otherwise.
bool AreOneExport(const std::vector<fs::path>& archives)
{
    std::set<unsigned> numbers;
    std::optional<std::string> common;
    for (const fs::path& archive : archives) {
        const auto split = SplitName(archive);
        // An empty list passes, as no name can differ.
        if (!split || (common && *common != split->common) || !numbers.insert(split->number).second)
            return false;
        common = split->common;
    }
    return true;
}

}  // namespace

std::optional<unsigned> PartNumber(const fs::path& archive)
{
    const auto split = SplitName(archive);
    return split ? std::optional<unsigned>(split->number) : std::nullopt;
}

std::vector<fs::path> FindPartsBeside(const fs::path& archive)
{
    const auto own = SplitName(archive);
    // Such an archive comes back alone, without the folder being listed and whether or not it
    // exists.
    if (!own)
        return { archive };
    const fs::path folder = archive.parent_path();
    std::vector<fs::path> parts;
    // A name with no folder lists the current directory, and the folder is joined back to each
    // name so the parts have the same form as the argument.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder)) {
        const fs::path part = folder / entry.path().filename();
        const auto split = SplitName(part);
        // Directories and other entries that are not regular files are left out even when their
        // names match.
        if (split && split->common == own->common && fs::is_regular_file(part))
            parts.push_back(part);
    }
    SortByNumber(parts);
    return parts;
}

std::vector<fs::path> OrderGivenParts(const std::vector<fs::path>& archives)
{
    // A single archive needs no part number and comes back as given.
    if (archives.size() == 1)
        return archives;
    if (!AreOneExport(archives)) {
        QStringList given;
        for (const fs::path& archive : archives)
            given << QString::fromStdString(archive.string());
        const QString text = QCoreApplication::translate(
            "cmn", "The archives %1 are not parts of one export: their names must differ in the part number only.");
        const std::string message = text.arg(given.join(QStringLiteral(", "))).toStdString();
        throw ArchiveException({ "cmn::archive::OrderGivenParts", __LINE__ }, message, message);
    }
    std::vector<fs::path> parts = archives;
    SortByNumber(parts);
    return parts;
}

}  // namespace cmn::archive
