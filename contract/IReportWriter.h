#pragma once

#include <cstddef>
#include <string>

namespace exportReport {

// The host's report document: each category writes one section of key/value
// items. All texts are UTF-8. The order of the operations is part of the
// binary contract with the host: never reorder them.
class IReportWriter {
public:
    virtual ~IReportWriter() = default;
    virtual void AddField(const std::string& key, const std::string& value) = 0;
    // A link to url, shown as text (the url itself when text is empty).
    virtual void AddHyperlink(const std::string& key, const std::string& url, const std::string& text) = 0;
    // A picture from memory; extension names its format, dot included, and may be empty.
    virtual void AddImage(const std::string& key, const char* data, std::size_t size, const std::string& extension) = 0;
    // A picture read from the file at path, after the text first.
    virtual void AddImageFile(const std::string& key, const std::string& first, const std::string& path) = 0;
    // Items go between these two calls.
    virtual void BeginSection() = 0;
    virtual void EndSection() = 0;
};

}  // namespace exportReport
