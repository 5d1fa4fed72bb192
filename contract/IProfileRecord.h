#pragma once

#include <QString>
#include <QtGlobal>
#include <QtPlugin>

#include <vector>

namespace core {

// A date of the profile: the text the page shows, and the calendar day
// ("yyyy-MM-dd") when the document writes a valid one, else empty.
struct ProfileDate {
    QString shown;
    QString day;
};

// A flag of the profile, as the document writes it.
struct ProfileFlag {
    // Whether the page shows the flag at all.
    bool present = false;
    bool value = false;
    // The text as written when it is not a number; value is then false.
    QString text;
};

struct ProfileEmail {
    QString type;
    QString address;
};

struct ProfileLink {
    QString label;
    QString type;
    QString url;
};

struct ProfileOrganization {
    QString name;
    QString title;
    QString type;
    ProfileDate start;
    ProfileDate end;
};

struct ProfileCounter {
    QString label;
    qint64 count = 0;
    // The count as written when it is not a number; count is then 0.
    QString text;
};

// The profile of the last parse, field by field, holding what the page shows
// and nothing else: a field the page leaves out is empty here.
struct ProfileRecord {
    QString id;
    QString displayName;
    QString accountType;
    QString firstName;
    QString lastName;
    QString nickname;
    ProfileDate birthday;
    // The primary address first, as the page lists them.
    std::vector<ProfileEmail> emails;
    QString relationshipStatus;
    QString domain;
    std::vector<ProfileOrganization> organizations;
    std::vector<QString> placesLived;
    QString language;
    QString gender;
    QString profileUrl;
    std::vector<ProfileLink> socialProfiles;
    std::vector<ProfileLink> links;
    QString occupation;
    QString braggingRights;
    QString tagline;
    // Present only with a picture on the page.
    ProfileFlag defaultAvatar;
    ProfileFlag verified;
    ProfileFlag plusUser;
    std::vector<ProfileCounter> counters;
    QString skills;
    QString aboutMe;
};

// Optional: the profile of the module's last parse, for hosts that write it
// in a structured form. Read it after the parse, from the parse's thread; an
// empty id means no profile.
class IProfileRecord {
public:
    virtual ~IProfileRecord() = default;
    virtual ProfileRecord GetProfileRecord() const = 0;
};

}  // namespace core

Q_DECLARE_INTERFACE(core::IProfileRecord, "orb.core.IProfileRecord")
