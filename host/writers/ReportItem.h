#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

namespace writers {

// A picture kept for a report: its bytes and the extension that names its
// format, dot included (may be empty).
struct ReportImage {
    QByteArray bytes;
    std::string extension;
};

// One key/value line of a report section. Texts are UTF-8.
struct ReportItem {
    enum class Kind { Field, Hyperlink, Image, ImageFile };

    Kind kind;
    std::string key;
    // Field: the value. Hyperlink: the text shown (empty: the url). ImageFile: the text before the picture.
    std::string text;
    // Hyperlink: the link's target.
    std::string url;
    // ImageFile: the file's path.
    std::string path;
    // Image: always. ImageFile: the file's content, none when it could not be read.
    std::optional<ReportImage> image;
};

// The items of one section, in the order they were added.
using ReportSection = std::vector<ReportItem>;

}  // namespace writers
