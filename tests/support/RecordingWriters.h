#pragma once

#include "contract/IExportProgress.h"
#include "contract/IExportTable.h"
#include "contract/IReportWriter.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test {

// A progress display that writes every call down: "SetTotal 1", "Complete 1".
class RecordingProgress : public exportReport::IExportProgress {
public:
    std::vector<std::string> calls;

    void SetTotal(qint64 total) override { calls.push_back("SetTotal " + std::to_string(total)); }
    void Complete(qint64 amount) override { calls.push_back("Complete " + std::to_string(amount)); }
};

// A spreadsheet table that writes every call down as one line of text.
class RecordingTable : public exportReport::IExportTable {
public:
    // One row: the text written into the "Key" column and the line of the call that wrote the "Value" column.
    using Row = std::pair<std::string, std::string>;

    // "BeginRow 17", "DeclareColumn Key 30 1", "WriteText Key|text", "WriteHyperlink Value|url|text",
    // "WriteImage Value|5 bytes|.png", "WriteImageFile Value|first|path|last", "EndRow".
    std::vector<std::string> calls;
    // The bytes of each WriteImage, in order.
    std::vector<std::string> images;

    void DeclareColumn(const std::string& column, double width, int flag) override
    {
        calls.push_back("DeclareColumn " + column + " " + Number(width) + " " + std::to_string(flag));
    }
    void BeginRow(double height) override { calls.push_back("BeginRow " + Number(height)); }
    void WriteText(const std::string& column, const std::string& text) override
    {
        calls.push_back("WriteText " + column + "|" + text);
    }
    void WriteHyperlink(const std::string& column, const std::string& url, const std::string& text) override
    {
        calls.push_back("WriteHyperlink " + column + "|" + url + "|" + text);
    }
    void WriteImage(
        const std::string& column, const char* data, std::size_t size, const std::string& extension) override
    {
        calls.push_back("WriteImage " + column + "|" + std::to_string(size) + " bytes|" + extension);
        images.emplace_back(data, size);
    }
    void WriteImageFile(
        const std::string& column, const std::string& first, const std::string& path, const std::string& last) override
    {
        calls.push_back("WriteImageFile " + column + "|" + first + "|" + path + "|" + last);
    }
    void EndRow() override { calls.push_back("EndRow"); }

    // The calls grouped into rows, each from a BeginRow to its EndRow; calls outside a row are left out.
    std::vector<Row> Rows() const
    {
        const std::string keyText = "WriteText Key|";
        std::vector<Row> rows;
        bool inRow = false;
        for (const std::string& call : calls) {
            if (call.rfind("BeginRow ", 0) == 0) {
                rows.emplace_back();
                inRow = true;
            } else if (call == "EndRow") {
                inRow = false;
            } else if (inRow && call.rfind(keyText, 0) == 0) {
                rows.back().first = call.substr(keyText.size());
            } else if (inRow && call.compare(call.find(' ') + 1, 6, "Value|") == 0) {
                rows.back().second = call;
            }
        }
        return rows;
    }

private:
    static std::string Number(double value)
    {
        std::ostringstream text;
        text << value;
        return text.str();
    }
};

// A report writer that writes every call down as one line of text, and can be told to fail.
class RecordingReportWriter : public exportReport::IReportWriter {
public:
    // "AddField key|value", "AddHyperlink key|url|text", "AddImage key|5 bytes|.png", "AddImageFile key|first|path",
    // "BeginSection", "EndSection".
    std::vector<std::string> calls;
    // The bytes of each AddImage, in order.
    std::vector<std::string> images;
    // When not 0, the AddField call of this number (1 is the first) throws std::runtime_error and records nothing.
    int throwAtField = 0;
    // When set, EndSection throws std::runtime_error and records nothing.
    bool throwAtEndSection = false;

    void AddField(const std::string& key, const std::string& value) override
    {
        if (++m_fields == throwAtField)
            throw std::runtime_error("AddField failed");
        calls.push_back("AddField " + key + "|" + value);
    }
    void AddHyperlink(const std::string& key, const std::string& url, const std::string& text) override
    {
        calls.push_back("AddHyperlink " + key + "|" + url + "|" + text);
    }
    void AddImage(const std::string& key, const char* data, std::size_t size, const std::string& extension) override
    {
        calls.push_back("AddImage " + key + "|" + std::to_string(size) + " bytes|" + extension);
        images.emplace_back(data, size);
    }
    void AddImageFile(const std::string& key, const std::string& first, const std::string& path) override
    {
        calls.push_back("AddImageFile " + key + "|" + first + "|" + path);
    }
    void BeginSection() override { calls.push_back("BeginSection"); }
    void EndSection() override
    {
        if (throwAtEndSection)
            throw std::runtime_error("EndSection failed");
        calls.push_back("EndSection");
    }

private:
    int m_fields = 0;
};

}  // namespace test
