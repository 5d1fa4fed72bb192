#pragma once

#include <QString>
#include <QtPlugin>

#include <vector>

namespace core {

// Where a shown value is written in the evidence.
struct ValueSource {
    // The file as the parse opened it; for the picture, the avatar file.
    QString file;
    // The element's path from the document's root, each step with its
    // position among same-named siblings when it has any, such as
    // "/GoogleUserInfo/Emails/Email[2]/Value"; an attribute as a last step
    // "@name". In a JSON document, the value's JSON Pointer, such as
    // "/emails/1/value". Empty for a value that is a whole file (the
    // picture).
    QString path;
    // 1-based; 0 when not known.
    int line = 0;
};

// One row of the page, as the exports write it, and the source of its value.
struct SourcedRow {
    QString label;
    QString value;
    ValueSource source;
};

// An element with text, or an attribute, of the profile document that no
// row of the page shows, in any form; in a JSON document, a value.
struct UnshownElement {
    // As ValueSource::path.
    QString path;
    int line = 0;
    // The element's text or the attribute's value, as written.
    QString text;
};

// Where the last parse's rows come from, and what of the document they leave
// out.
struct ProfileSources {
    // The profile document; empty without a profile.
    QString document;
    // In the page's order.
    std::vector<SourcedRow> rows;
    // In the document's order.
    std::vector<UnshownElement> unshown;
};

// Optional: the sources of the module's last parse. Read it after the parse,
// from the parse's thread.
class IProfileSources {
public:
    virtual ~IProfileSources() = default;
    virtual ProfileSources GetProfileSources() const = 0;
};

}  // namespace core

Q_DECLARE_INTERFACE(core::IProfileSources, "orb.core.IProfileSources")
