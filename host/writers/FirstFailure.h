#pragma once

#include <QString>

#include <exception>

namespace writers {

// The first thing that went wrong while a file was being filled. The writer
// operations must not throw, so they record here and Save() reports it.
class FirstFailure {
public:
    // Keeps cause unless a failure is already recorded.
    void Record(const QString& cause) noexcept;
    bool Failed() const { return m_failed; }
    const QString& Cause() const { return m_cause; }
    // Throws WriteError for path when a failure is recorded.
    void ThrowIfFailed(const QString& path) const;

    // Runs operation; whatever it throws is recorded instead.
    template <typename Operation> void Guard(Operation&& operation) noexcept
    {
        try {
            operation();
        } catch (const std::exception& error) {
            Record(QString::fromUtf8(error.what()));
        } catch (...) {
            Record(QStringLiteral("unknown error"));
        }
    }

private:
    bool m_failed = false;
    QString m_cause;
};

}  // namespace writers
