/*
 * Turns a link or an image into plain text for a table cell.
 */
#include "common/CellText.h"

namespace cmn::utils {

QString LinkAsText(const std::string& url, const std::string& text)
{
    // For example, text "Home" with url "X" gives "Home <X>"; empty text, or text equal to the
    // url, gives the bare url.
    if (text.empty() || text == url)
        return QString::fromStdString(url);
    return QStringLiteral("%1 <%2>").arg(QString::fromStdString(text), QString::fromStdString(url));
}

QString ImagePlaceholder(std::size_t size, const std::string& extension)
{
    // For example, size 2048 and extension "png" give "[image 2048 bytes png]".
    return QStringLiteral("[image %1 bytes %2]").arg(size).arg(QString::fromStdString(extension));
}

}  // namespace cmn::utils
