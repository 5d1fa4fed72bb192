#include "host/writers/FirstFailure.h"

#include "host/writers/WriteError.h"

namespace writers {

void FirstFailure::Record(const QString& cause) noexcept
{
    if (m_failed)
        return;
    m_failed = true;
    try {
        m_cause = cause;
    } catch (...) {
        // Out of memory: the failure stays recorded, without its text.
    }
}

void FirstFailure::ThrowIfFailed(const QString& path) const
{
    if (m_failed)
        throw WriteError(path, m_cause.isEmpty() ? QStringLiteral("out of memory") : m_cause);
}

}  // namespace writers
