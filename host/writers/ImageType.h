#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace writers {

// The MIME type of a picture: from its extension (".png", ".jpg", ".jpeg",
// ".gif", ".bmp", ".webp", any case), else from its first bytes; empty when
// neither tells.
QString ImageMimeType(const QByteArray& bytes, const std::string& extension);

}  // namespace writers
