#pragma once

#include <string>
#include <vector>

namespace writers {

// The most characters (UTF-16 units) a spreadsheet cell holds.
constexpr int kSheetCellLimit = 32767;

// A UTF-8 text as spreadsheet cells store it, in pieces that each fit one
// cell, in order (one piece when it fits whole; never cut inside a
// character). A character that XML 1.0 cannot hold or would change (NUL and
// the other C0 controls but tab and line feed, U+FFFE, U+FFFF) is written
// with the format's escape _xHHHH_, and the underscore of a literal _xHHHH_
// as _x005F_, so that a reader gives back exactly the text.
std::vector<std::string> SheetCellTexts(const std::string& text);

}  // namespace writers
