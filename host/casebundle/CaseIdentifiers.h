#pragma once

#include <QString>

namespace casebundle {

// "kb:<kind>-<UUID>", the UUID a version 5 one from our namespace and the
// content, so that the same evidence gets the same identifier in every
// export.
QString ContentId(const QString& kind, const QString& content);

// "kb:<kind>-<UUID>" with a random UUID, for what happens once: an
// examination and the bundle that tells of it.
QString OnceId(const QString& kind);

}  // namespace casebundle
