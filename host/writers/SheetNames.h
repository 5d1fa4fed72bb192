#pragma once

#include <QSet>
#include <QString>

#include <string>

namespace writers {

// Gives the worksheets of one workbook names Excel accepts, as close to the
// wanted ones as possible: each of []:*?/\ becomes "_", so does an apostrophe
// that starts or ends the name; at most 31 characters; "Sheet" for an empty
// name; " (2)", " (3)", ... after a name already given, whatever its case
// ("History" counts as given: Excel keeps it for itself).
class SheetNames {
public:
    SheetNames();

    QString Allocate(const std::string& wanted);

private:
    bool IsTaken(const QString& name) const;

    QSet<QString> m_taken;  // case-folded
};

}  // namespace writers
