#pragma once

#include "contract/IProfileSources.h"
#include "host/writers/ExaminerHeader.h"

namespace viewer {

// The page's rows with where each value is written: "Sources", columns
// Label, Value, File, Path, Line; a line not known is left empty.
writers::ReportTable SourcesTable(const core::ProfileSources& sources);

// The profile document's elements and attributes that no row shows:
// "Elements not shown", columns Path, Line, Text; no rows when there are none.
writers::ReportTable UnshownTable(const core::ProfileSources& sources);

}  // namespace viewer
