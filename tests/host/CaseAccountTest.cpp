// The account of the profile in a CASE bundle: its facets, the objects it
// refers to, and the descriptions that keep what CASE has no property for.

#include "host/casebundle/CaseBundle.h"

#include "tests/host/CaseBundleReader.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using test::CaseBundleReader;
using test::Descriptions;
using test::Facet;
using test::RefIds;

// Type and facet keys as they appear in the bundle's JSON-LD; a mistyped key finds no facet and
// makes the checks compare empty values.
const QString kAccountFacet = "uco-observable:AccountFacet";
const QString kDigitalAccountFacet = "uco-observable:DigitalAccountFacet";
const QString kContactFacet = "uco-observable:ContactFacet";
const QString kOrganization = "uco-identity:Organization";
const QString kRelationship = "uco-core:Relationship";

// Keeps the rest of SmallEvidence fixed and swaps only its profile, so each test varies one
// profile and reads the account built from it.
CaseBundleReader BundleOf(const core::ProfileRecord& profile)
{
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    evidence.profile = profile;
    return CaseBundleReader(evidence);
}

// Only what the account needs: its identifier.
core::ProfileRecord BareProfile()
{
    // With only the Id set, no other field adds descriptions, so a test that sets one field sees
    // only that field's output.
    core::ProfileRecord profile;
    profile.id = "104857600123456789012";
    return profile;
}

QString NameOf(const CaseBundleReader& bundle, const QJsonValue& ref)
{
    // value(0) gives an empty id rather than failing when the reference names no object.
    return bundle.Object(RefIds(ref).value(0)).value("uco-core:name").toString();
}

// The value of the one-value object a reference names, through its facet.
QString ValueOf(const CaseBundleReader& bundle, const QJsonValue& ref, const QString& facet, const QString& property)
{
    return Facet(bundle.Object(RefIds(ref).value(0)), facet).value(property).toString();
}

TEST(CaseAccountTest, IsGooglesAccountOfTheProfilesId)
{
    // SmallProfile is expected to carry this Id and display name.
    const CaseBundleReader bundle = BundleOf(test::SmallProfile());
    const QJsonObject account = bundle.Account();
    const QJsonObject facet = Facet(account, kAccountFacet);
    EXPECT_EQ(facet.value("uco-observable:accountIdentifier").toString(), "104857600123456789012");
    EXPECT_EQ(NameOf(bundle, facet.value("uco-observable:accountIssuer")), "Google");
    // Google as issuer is expected to be the only Organization in the bundle built from
    // SmallProfile.
    EXPECT_EQ(bundle.OfType(kOrganization).size(), 1u);
    EXPECT_EQ(
        Facet(account, kDigitalAccountFacet).value("uco-observable:displayName").toString(), "Élodie Varga-Novák");
    EXPECT_EQ(bundle.Root().value("uco-core:description").toString(),
        "User Info of the Google account 104857600123456789012");
}

TEST(CaseAccountTest, TheLoginIsTheAddressOfTheAccountsEmail)
{
    // The login is expected to be the first e-mail of type "account", wherever it sits in the
    // list; without one, the property must be missing, not present and empty.
    const struct {
        const char* what;
        std::vector<core::ProfileEmail> emails;
        QString login;
    } cases[] = {
        { "first", { { "account", "a@example.org" }, { "home", "h@example.org" } }, "a@example.org" },
        { "not first", { { "home", "h@example.org" }, { "account", "a@example.org" } }, "a@example.org" },
        { "none of type account", { { "home", "h@example.org" }, { "work", "w@example.org" } }, {} },
        { "no e-mail", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::ProfileRecord profile = test::SmallProfile();
        profile.emails = c.emails;
        const QJsonObject facet = Facet(BundleOf(profile).Account(), kDigitalAccountFacet);
        // contains() is checked as well as the value, since toString() on a missing key also gives
        // an empty string.
        EXPECT_EQ(facet.contains("uco-observable:accountLogin"), !c.login.isEmpty());
        EXPECT_EQ(facet.value("uco-observable:accountLogin").toString(), c.login);
    }
}

TEST(CaseAccountTest, TheContactFacetHoldsNamesAddressesAndUrls)
{
    core::ProfileRecord profile = BareProfile();
    profile.firstName = "Élodie";
    profile.lastName = "Varga-Novák";
    profile.nickname = "Элли";
    profile.emails = { { "account", "a@example.org" }, { "work", "w@example.org" }, { "home", "a@example.org" } };
    profile.profileUrl = "https://plus.google.com/1";
    // The "Blog" profile has no address, so it is expected to add no contact URL.
    profile.socialProfiles
        = { { "Personal profile", "otherProfile", "https://profiles.example.org/e" }, { "Blog", "other", "" } };
    profile.links = { { "", "homepage", "https://plus.google.com/1" } };
    const CaseBundleReader bundle = BundleOf(profile);
    const QJsonObject facet = Facet(bundle.Account(), kContactFacet);
    EXPECT_EQ(facet.value("uco-observable:firstName").toString(), "Élodie");
    EXPECT_EQ(facet.value("uco-observable:lastName").toString(), "Varga-Novák");
    EXPECT_EQ(facet.value("uco-observable:nickname").toString(), "Элли");

    QStringList emails;
    for (const QJsonValue& item : facet.value("uco-observable:contactEmail").toArray()) {
        // Each entry is joined as "scope address", so order, scope and address are compared in one
        // list.
        emails << item.toObject().value("uco-observable:contactEmailScope").toString() + " "
                + ValueOf(bundle, item.toObject().value("uco-observable:emailAddress"),
                    "uco-observable:EmailAddressFacet", "uco-observable:addressValue");
    }
    // A scope only from the ontology's vocabulary; "account" is kept elsewhere.
    EXPECT_EQ(emails, QStringList({ " a@example.org", "work w@example.org", "home a@example.org" }));
    EXPECT_EQ(bundle.OfType("uco-observable:EmailAddress").size(), 2u);

    QStringList urls;
    for (const QJsonValue& item : facet.value("uco-observable:contactURL").toArray()) {
        urls << item.toObject().value("uco-observable:contactURLScope").toString() + " "
                + ValueOf(bundle, item.toObject().value("uco-observable:url"), "uco-observable:URLFacet",
                    "uco-observable:fullValue");
    }
    // The profile URL and the social profile carry no scope, while the link keeps "homepage".
    EXPECT_EQ(urls,
        QStringList(
            { " https://plus.google.com/1", " https://profiles.example.org/e", "homepage https://plus.google.com/1" }));
    // The homepage link repeats the profile URL, so two URL objects serve three entries.
    EXPECT_EQ(bundle.OfType("uco-observable:URL").size(), 2u);
}

TEST(CaseAccountTest, ABirthdayIsADateTimeWhenValidElseADescription)
{
    // A date whose second part is empty has no date-time: "1985-07" is expected only as a
    // description, while "1985-07-14" becomes midnight UTC and adds no description.
    const struct {
        const char* what;
        core::ProfileDate birthday;
        QJsonValue birthdate;
        QStringList descriptions;
    } cases[] = {
        { "valid", { "14.07.1985", "1985-07-14" },
            QJsonObject { { "@type", "xsd:dateTime" }, { "@value", "1985-07-14T00:00:00Z" } }, {} },
        { "month only", { "1985-07", "" }, QJsonValue::Undefined, { "Birthday: 1985-07" } },
        { "none", {}, QJsonValue::Undefined, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::ProfileRecord profile = BareProfile();
        profile.birthday = c.birthday;
        const QJsonObject account = BundleOf(profile).Account();
        // QJsonObject::value gives Undefined for a missing key, so the Undefined cases check that
        // the property is absent.
        EXPECT_EQ(Facet(account, kContactFacet).value("uco-identity:birthdate"), c.birthdate);
        EXPECT_EQ(Descriptions(account), c.descriptions);
    }
}

TEST(CaseAccountTest, FieldsWithoutAPropertyAreDescriptions)
{
    // std::function lets lambdas of different types share one array.
    struct Case {
        const char* what;
        std::function<void(core::ProfileRecord&)> change;
        QStringList descriptions;
    };
    const Case cases[] = {
        { "nothing", [](core::ProfileRecord&) {}, {} },
        { "properties only",
            [](core::ProfileRecord& p) {
                // Every field set here has its own property, so no description is expected.
                p.displayName = "E";
                p.firstName = "F";
                p.lastName = "L";
                p.nickname = "N";
                p.emails = { { "home", "a@example.org" } };
                p.profileUrl = "https://plus.google.com/1";
            },
            {} },
        { "types outside the scope vocabularies",
            [](core::ProfileRecord& p) {
                // Only the "account" e-mail, with its address in parentheses, and the "website"
                // link are expected as descriptions; "cloud" and "work" are not.
                p.emails = { { "account", "a@example.org" }, { "cloud", "c@example.org" } };
                p.links = { { "", "website", "https://w.example.org" }, { "", "work", "https://v.example.org" } };
            },
            { "E-mail type: account (a@example.org)", "URL type: website (https://w.example.org)" } },
        { "account type", [](core::ProfileRecord& p) { p.accountType = "person"; }, { "Account type: person" } },
        { "relationship status", [](core::ProfileRecord& p) { p.relationshipStatus = "married"; },
            { "Relationship status: married" } },
        { "domain", [](core::ProfileRecord& p) { p.domain = "example.org"; }, { "Domain: example.org" } },
        { "places lived",
            [](core::ProfileRecord& p) {
                p.placesLived = { "Ljubljana", "Bled" };
            },
            { "Places lived: Ljubljana", "Places lived: Bled" } },
        { "language", [](core::ProfileRecord& p) { p.language = "sl"; }, { "Language: sl" } },
        { "gender", [](core::ProfileRecord& p) { p.gender = "female"; }, { "Gender: female" } },
        { "occupation", [](core::ProfileRecord& p) { p.occupation = "Cartographer"; }, { "Occupation: Cartographer" } },
        { "bragging rights", [](core::ProfileRecord& p) { p.braggingRights = "Every trail"; },
            { "Bragging rights: Every trail" } },
        { "tag line", [](core::ProfileRecord& p) { p.tagline = "Maps & mountains"; },
            { "Tag line: Maps & mountains" } },
        { "skills", [](core::ProfileRecord& p) { p.skills = "GIS"; }, { "Skills: GIS" } },
        { "about me", [](core::ProfileRecord& p) { p.aboutMe = "Map-maker.\n\nWeekends: Bled."; },
            { "About user: Map-maker.\n\nWeekends: Bled." } },
        { "flags",
            [](core::ProfileRecord& p) {
                // {true, false, {}} is expected as "No" and {true, true, {}} as "Yes", and a
                // non-empty third member such as "maybe" replaces yes or no.
                p.defaultAvatar = { true, false, {} };
                p.verified = { true, true, {} };
                p.plusUser = { true, false, "maybe" };
            },
            { "Default avatar: No", "Verified account: Yes", "Is G+ account: maybe" } },
        { "absent flags",
            [](core::ProfileRecord& p) {
                // A false first member gives no description, even with "1" as its third member.
                p.defaultAvatar = { false, true, {} };
                p.verified = { false, true, {} };
                p.plusUser = { false, false, "1" };
            },
            {} },
        { "counters",
            [](core::ProfileRecord& p) {
                // A non-empty third member replaces the number: 37 shows as "37", while 0 with
                // "many" shows as "many".
                p.counters = { { "Plus One (+1)", 37, {} }, { "Followers", 0, "many" } };
            },
            { "Plus One (+1): 37", "Followers: many" } },
        { "a social profile whose label differs from its address",
            [](core::ProfileRecord& p) {
                // A social profile is described only when its label is non-empty and differs from
                // its address.
                p.socialProfiles = { { "Personal profile", "home", "https://profiles.example.org/e" } };
            },
            { "Social profile: Personal profile <https://profiles.example.org/e>" } },
        { "a social profile without label or with its address as label",
            [](core::ProfileRecord& p) {
                p.socialProfiles = { { "", "home", "https://profiles.example.org/e" },
                    { "https://c.example.org", "work", "https://c.example.org" } };
            },
            {} },
        { "links with a label",
            [](core::ProfileRecord& p) {
                // A labelled link shows its address in angle brackets; a link without an address
                // shows only its label.
                p.links = { { "Maps", "homepage", "https://maps.example.org" }, { "Blog", "website", "" } };
            },
            { "Link: Maps <https://maps.example.org>", "Link: Blog" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh BareProfile, so one case's changes never reach the next.
        core::ProfileRecord profile = BareProfile();
        c.change(profile);
        // QStringList equality checks the order of the descriptions as well as their text.
        EXPECT_EQ(Descriptions(BundleOf(profile).Account()), c.descriptions);
    }
}

TEST(CaseAccountTest, ANamedOrganisationIsAnAffiliationWithARelationship)
{
    core::ProfileRecord profile = BareProfile();
    profile.organizations
        = { { "Geodetic Institute", "Cartographer", "work", { "01.09.2009", "2009-09-01" }, { "2015", "" } } };
    const CaseBundleReader bundle = BundleOf(profile);
    const QJsonObject account = bundle.Account();
    const QJsonArray affiliations = Facet(account, kContactFacet).value("uco-observable:contactAffiliation").toArray();
    // ASSERT ends the test here, so affiliations[0] is never read from an empty array.
    ASSERT_EQ(affiliations.size(), 1);
    const QJsonObject affiliation = affiliations[0].toObject();
    EXPECT_EQ(affiliation.value("uco-observable:organizationPosition").toString(), "Cartographer");
    const QString organizationId = RefIds(affiliation.value("uco-observable:contactOrganization")).value(0);
    EXPECT_EQ(bundle.Object(organizationId).value("@type").toString(), kOrganization);
    EXPECT_EQ(bundle.Object(organizationId).value("uco-core:name").toString(), "Geodetic Institute");

    const QJsonObject relationship = bundle.Only(kRelationship);
    EXPECT_EQ(RefIds(relationship.value("uco-core:source")), QStringList { account.value("@id").toString() });
    EXPECT_EQ(RefIds(relationship.value("uco-core:target")), QStringList { organizationId });
    EXPECT_EQ(relationship.value("uco-core:kindOfRelationship").toString(), "Affiliated_With");
    EXPECT_EQ(relationship.value("uco-core:isDirectional"), QJsonValue(true));
    // The start date has a second part, so it becomes startTime; the end date "2015" has none, so
    // no endTime is expected and it survives only as a description.
    EXPECT_EQ(relationship.value("uco-core:startTime"),
        QJsonValue(QJsonObject { { "@type", "xsd:dateTime" }, { "@value", "2009-09-01T00:00:00Z" } }));
    EXPECT_FALSE(relationship.contains("uco-core:endTime"));
    EXPECT_EQ(Descriptions(relationship),
        QStringList(
            { "Organization type: work", "Organization start date: 01.09.2009", "Organization end date: 2015" }));
    // The organisation's type and dates live on the relationship, leaving none on the account.
    EXPECT_EQ(Descriptions(account), QStringList());
}

TEST(CaseAccountTest, AnOrganisationWithoutNameIsDescribedOnTheAccount)
{
    core::ProfileRecord profile = BareProfile();
    // Without a name there is no Organization to point at, so the title, type and both dates are
    // expected as account descriptions.
    profile.organizations = { { "", "Volunteer", "school", { "2001", "" }, { "31.12.2003", "2003-12-31" } } };
    const CaseBundleReader bundle = BundleOf(profile);
    const QJsonObject account = bundle.Account();
    const QJsonArray affiliations = Facet(account, kContactFacet).value("uco-observable:contactAffiliation").toArray();
    ASSERT_EQ(affiliations.size(), 1);
    EXPECT_FALSE(affiliations[0].toObject().contains("uco-observable:contactOrganization"));
    EXPECT_TRUE(bundle.OfType(kRelationship).empty());
    EXPECT_EQ(bundle.OfType(kOrganization).size(), 1u);  // Google alone
    EXPECT_EQ(Descriptions(account),
        QStringList({ "Organization title: Volunteer", "Organization type: school", "Organization start date: 2001",
            "Organization end date: 31.12.2003" }));
}

TEST(CaseAccountTest, OneOrganisationObjectPerName)
{
    core::ProfileRecord profile = BareProfile();
    // Two entries share "Geodetic Institute": one Organization object is expected for that name,
    // yet each entry keeps its own affiliation and relationship.
    profile.organizations = { { "Geodetic Institute", "Intern", "work", { "2007", "" }, { "2008", "" } },
        { "University of Ljubljana", "", "school", {}, {} },
        { "Geodetic Institute", "Cartographer", "work", { "2009", "" }, {} } };
    const CaseBundleReader bundle = BundleOf(profile);
    QStringList names;
    for (const QJsonObject& organization : bundle.OfType(kOrganization))
        names << organization.value("uco-core:name").toString();
    // OfType's order is not part of the expectation, so the names are sorted before comparing.
    names.sort();
    EXPECT_EQ(names, QStringList({ "Geodetic Institute", "Google", "University of Ljubljana" }));

    const QJsonArray affiliations
        = Facet(bundle.Account(), kContactFacet).value("uco-observable:contactAffiliation").toArray();
    ASSERT_EQ(affiliations.size(), 3);
    QStringList affiliated;
    for (const QJsonValue& affiliation : affiliations) {
        affiliated << affiliation.toObject().value("uco-observable:organizationPosition").toString() + " at "
                + NameOf(bundle, affiliation.toObject().value("uco-observable:contactOrganization"));
    }
    // The university entry has no position, which gives the leading space in " at University of
    // Ljubljana".
    EXPECT_EQ(affiliated,
        QStringList(
            { "Intern at Geodetic Institute", " at University of Ljubljana", "Cartographer at Geodetic Institute" }));
    // Three relationships for two named organisations: one per affiliation, not one per object.
    EXPECT_EQ(bundle.OfType(kRelationship).size(), 3u);
}

// Every string in value, nested ones included.
void CollectStrings(const QJsonValue& value, QStringList& strings)
{
    // Only values are collected, never keys. toArray and toObject give empty containers for other
    // kinds of value, so only the matching branch adds anything.
    if (value.isString())
        strings << value.toString();
    for (const QJsonValue& item : value.toArray())
        CollectStrings(item, strings);
    for (const QJsonValue& member : value.toObject())
        CollectStrings(member, strings);
}

// Whether one of strings is value, or a description "<label>: <value>", or
// holds it as the label or address of a link "<label> <<url>>".
bool Holds(const QStringList& strings, const QString& value)
{
    for (const QString& s : strings) {
        if (s == value || s.endsWith(": " + value) || s.contains(": " + value + " <") || s.contains(": " + value + " (")
            || s.endsWith(" <" + value + ">"))
            return true;
    }
    return false;
}

TEST(CaseAccountTest, NothingOfAWholeProfileIsLost)
{
    // Every field is set, so a value the bundle drops anywhere fails the lookup below.
    core::ProfileRecord p;
    p.id = "104857600123456789012";
    p.displayName = "Élodie Varga-Novák";
    p.accountType = "person";
    p.firstName = "Élodie";
    p.lastName = "Varga-Novák";
    p.nickname = "Элли";
    // Both parts are ISO here, so the bundle is expected to hold the date-time form
    // "1985-07-14T00:00:00Z".
    p.birthday = { "1985-07-14", "1985-07-14" };
    p.emails = { { "account", "elodie.vn@example.com" }, { "home", "e.varga@example.org" } };
    p.relationshipStatus = "married";
    p.domain = "example.org";
    // The start date shows both as the date-time "2009-09-01T00:00:00Z" and as "2009-09-01"; the
    // end date "2015" has only its text.
    p.organizations
        = { { "Geodetic Institute", "Cartographer", "work", { "2009-09-01", "2009-09-01" }, { "2015", "" } } };
    p.placesLived = { "Ljubljana", "Bled" };
    p.language = "sl";
    p.gender = "female";
    p.profileUrl = "https://plus.google.com/104857600123456789012";
    p.socialProfiles = { { "Personal profile", "otherProfile", "https://profiles.example.org/elodie" } };
    p.links = { { "", "website", "https://maps.example.org" } };
    p.occupation = "Surveyor";
    p.braggingRights = "Walked every marked trail";
    p.tagline = "Maps, mountains & marginalia";
    p.defaultAvatar = { true, false, {} };
    p.verified = { true, true, {} };
    p.plusUser = { true, false, "maybe" };
    p.counters = { { "Plus One (+1)", 37, {} } };
    p.skills = "GIS, orienteering";
    p.aboutMe = "Map-maker by trade.\n\nWeekends: the trails above the lake.";

    QStringList strings;
    CollectStrings(BundleOf(p).Root(), strings);
    // These are the strings the bundle is expected to show, not the fields: the flags show as
    // "No", "Yes" and "maybe", and the counter as "37".
    const QStringList values = { p.id, p.displayName, p.accountType, p.firstName, p.lastName, p.nickname,
        "1985-07-14T00:00:00Z", "account", "elodie.vn@example.com", "home", "e.varga@example.org", "married",
        "example.org", "Geodetic Institute", "Cartographer", "work", "2009-09-01", "2009-09-01T00:00:00Z", "2015",
        "Ljubljana", "Bled", "sl", "female", p.profileUrl, "Personal profile", "otherProfile",
        "https://profiles.example.org/elodie", "website", "https://maps.example.org", "Surveyor", p.braggingRights,
        p.tagline, "No", "Yes", "maybe", "37", p.skills, p.aboutMe };
    // Each missing value fails on its own and is named in the message.
    for (const QString& value : values)
        EXPECT_TRUE(Holds(strings, value)) << value.toStdString();
}

}  // namespace

// A Takeout export's profile has no Id: the account has no identifier rather
// than an invented one, and accounts of different people stay apart.
TEST(CaseAccountTest, AProfileWithoutIdHasNoAccountIdentifier)
{
    core::ProfileRecord profile = test::SmallProfile();
    // Only the Id is cleared; the display name stays and is expected in the root's description.
    profile.id.clear();
    const CaseBundleReader bundle = BundleOf(profile);
    const QJsonObject facet = Facet(bundle.Account(), kAccountFacet);
    // The identifier key must be missing, not empty, while the issuer stays Google.
    EXPECT_FALSE(facet.contains("uco-observable:accountIdentifier"));
    EXPECT_EQ(NameOf(bundle, facet.value("uco-observable:accountIssuer")), "Google");
    EXPECT_EQ(bundle.Root().value("uco-core:description").toString(),
        "User Info of the Google account of Élodie Varga-Novák, without an account Id");

    core::ProfileRecord other = profile;
    other.displayName = "Someone Else";
    // Changing only the display name must change the account's @id when there is no Id.
    EXPECT_NE(BundleOf(other).Account().value("@id"), bundle.Account().value("@id"));
    // With neither Id nor display name, the description is expected to name no one.
    other.displayName.clear();
    EXPECT_EQ(BundleOf(other).Root().value("uco-core:description").toString(),
        "User Info of a Google account without an account Id");
}
