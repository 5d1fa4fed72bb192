#pragma once

#include <cstddef>
#include <string>

namespace exportReport {

// One table of a spreadsheet export, written row by row into named columns.
// All texts are UTF-8. The order of the operations is part of the binary
// contract with the host: never reorder them.
class IExportTable {
public:
    virtual ~IExportTable() = default;
    // Names the column of the next cell of the current row. Called before every
    // cell, so a column may be declared any number of times.
    virtual void DeclareColumn(const std::string& column, double width, int flag) = 0;
    virtual void BeginRow(double height) = 0;
    virtual void WriteText(const std::string& column, const std::string& text) = 0;
    // A link to url, shown as text (the url itself when text is empty).
    virtual void WriteHyperlink(const std::string& column, const std::string& url, const std::string& text) = 0;
    // A picture from memory; extension names its format, dot included (".png").
    virtual void WriteImage(const std::string& column, const char* data, std::size_t size, const std::string& extension)
        = 0;
    // A picture read from the file at path, between the texts first and last.
    virtual void WriteImageFile(
        const std::string& column, const std::string& first, const std::string& path, const std::string& last)
        = 0;
    virtual void EndRow() = 0;
};

}  // namespace exportReport
