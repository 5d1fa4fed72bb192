#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace viewer {

class ModuleHost;

// What a batch's summary tells of a download's profile. A run started by
// --batch gives it to its parent as one line on standard output.
struct ProfileFacts {
    QString id;
    QString displayName;
};

// The parsed profile's facts: the Id from the module's readout, the display
// name from the row of the module's export that holds it.
ProfileFacts ReadProfileFacts(ModuleHost& module);

// The facts as one line of JSON, and back from the last line of a text;
// none when it holds no such line.
QByteArray ToLine(const ProfileFacts& facts);
std::optional<ProfileFacts> FromLastLine(const QByteArray& text);

}  // namespace viewer
