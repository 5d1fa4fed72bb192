#pragma once

#include <plog/Record.h>

#include <cstddef>
#include <deque>

namespace bench {

// Log records like the module's: its functions and messages in a fixed
// cycle, numbered so that no two lines are alike. Record `first` is the
// first of `count`; each is stamped with the time it was made.
std::deque<plog::Record> ModuleLogRecords(std::size_t first, std::size_t count);

}  // namespace bench
