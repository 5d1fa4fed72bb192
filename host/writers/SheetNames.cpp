/*
 * Turns a wanted name into a worksheet name: Sanitised replaces the forbidden characters,
 * truncates and falls back to "Sheet", then Allocate adds " (2)", " (3)", ... until the
 * case-folded name is not in m_taken. m_taken starts with "history".
 */
#include "host/writers/SheetNames.h"

namespace writers {
namespace {

constexpr int kMaxLength = 31;

// The first length UTF-16 units of name, without splitting a surrogate pair.
QString Truncated(const QString& name, int length)
{
    if (name.size() <= length)
        return name;
    // For example, with length 31 and a high surrogate at index 30, the cut is made at 30 so the
    // pair stays whole.
    if (length > 0 && name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

QString Sanitised(const std::string& wanted)
{
    QString name = QString::fromStdString(wanted);
    for (QChar& c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    // Truncating before the apostrophe checks means an apostrophe left at the new end is also
    // replaced.
    name = Truncated(name, kMaxLength);
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = QLatin1Char('_');
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("Sheet") : name;
}

}  // namespace

SheetNames::SheetNames()
    : m_taken { QStringLiteral("history") }
{
}

QString SheetNames::Allocate(const std::string& wanted)
{
    const QString base = Sanitised(wanted);
    QString name = base;
    for (int number = 2; IsTaken(name); ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        // The base is shortened by the suffix's length so the result still fits. For example, "
        // (2)" is 4 units, so the base is cut to 27 and the whole name is 31.
        name = Truncated(base, kMaxLength - suffix.size()) + suffix;
    }
    // The name is stored case-folded, so a later "DATA" collides with "Data".
    m_taken.insert(name.toCaseFolded());
    return name;
}

bool SheetNames::IsTaken(const QString& name) const
{
    return m_taken.contains(name.toCaseFolded());
}

}  // namespace writers
