/*
 * Builds a run of plog records by cycling through a fixed table of entries, each with a severity,
 * function, line and message, and appends the record's own index to the message.
 */
#include "bench/support/ModuleLogRecords.h"

#include <iterator>
#include <string>

namespace bench {
namespace {

struct Entry {
    plog::Severity severity;
    const char* function;
    std::size_t line;
    const char* message;
};

// Messages of the lengths the module writes, from a few words to a path
// with an exception's text.
const Entry kEntries[] = {
    { plog::info, "core::PlugInBase::PerformParse", 314, "User Info: parsing started." },
    { plog::info, "core::PlugInBase::AddInfo", 264,
        "UserInfo/UserInfo.xml: 3 e-mail addresses, 2 phone numbers, 1 birthday found" },
    { plog::warning, "google::userinfo::details::DateParser::Parse", 34,
        "Unrecognised date \"2019-13-45T25:61:00Z\" in field 'birthday', left empty" },
    { plog::error, "core::PlugInBase::AddExceptionError", 284,
        "User Info: Cannot read UserInfo/Avatar/104857600123456789012: No such file or directory" },
    { plog::debug, "cmn::utils::GetCategoryDataSize", 14, "Profile parser is incorect" },
    { plog::info, "core::PlugInBase::PerformParse", 326, "User Info: parsing successfully finished." },
    { plog::warning, "google::userinfo::details::ReadAvatar", 206,
        "The avatar UserInfo/Avatar/104857600123456789012 is not a picture Qt reads (image/webp); the profile is shown "
        "without it" },
    { plog::info, "orb::cmn::utils::LogVersion", 161, "Product name: User Info, version: 2.20.33820.0" },
};

}  // namespace

std::deque<plog::Record> ModuleLogRecords(std::size_t first, std::size_t count)
{
    std::deque<plog::Record> records;
    // The index starts at first, so first = 10 with count = 3 uses entries 2, 3 and 4 and numbers
    // them #10, #11 and #12; a later call can continue where an earlier one stopped.
    for (std::size_t index = first; index < first + count; ++index) {
        const Entry& entry = kEntries[index % std::size(kEntries)];
        // The file is empty and the object null; the message is streamed into the record right
        // after it is placed in the deque.
        records.emplace_back(entry.severity, entry.function, entry.line, "", nullptr, 0);
        records.back() << entry.message << " #" << index;
    }
    return records;
}

}  // namespace bench
