/*
 * Turns one profile record into the JSON-LD objects of its account: BuildAccountObjects makes a
 * throwaway AccountBuilder and calls Build on it once. Build assembles the account's facets, and
 * while the contact facet is built the builder registers the issuer and each organisation, e-mail
 * address and URL in m_referenced, keyed and deduplicated by content identifier. The same pass
 * collects affiliation relationships and the rows that no facet item can hold. Descriptions reads
 * those rows, so the contact facet must be built first. The output lists the referenced objects in
 * identifier order, then the account, then the relationships in the order their organisations
 * appear.
 */
#include "host/casebundle/AccountObjects.h"

#include "host/casebundle/CaseIdentifiers.h"
#include "host/casebundle/JsonLdValues.h"

#include <QJsonObject>
#include <QStringList>

#include <map>

namespace casebundle {
namespace {

const QString kObservable = QStringLiteral("uco-observable:");

// Observable("AccountFacet") gives "uco-observable:AccountFacet".
QString Observable(const char* name)
{
    return kObservable + QLatin1String(name);
}

// Formats a description row, e.g. Row("Gender", "female") gives "Gender: female".
QString Row(const QString& label, const QString& value)
{
    return QStringLiteral("%1: %2").arg(label, value);
}

// The scopes the ontology's vocabularies name; another type of an address
// or a URL is kept as the account's description.
const QStringList kEmailScopes { QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("school"),
    QStringLiteral("cloud") };
// The URL list names "homepage" where the e-mail list names "cloud"; QStringList::contains matches
// a type exactly, case included, so "Work" is not a scope.
const QStringList kUrlScopes { QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("school"),
    QStringLiteral("homepage") };

// The flag's own text wins; the boolean is shown as Yes or No only when there is no text.
QString FlagText(const core::ProfileFlag& flag)
{
    if (!flag.text.isEmpty())
        return flag.text;
    return flag.value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A link row as the page's exports write it: the shown text, and the address
// when the text does not already say it.
QString LinkText(const core::ProfileLink& link)
{
    // Traced: label "Blog" with url "x/y" gives "Blog <x/y>"; label "x/y" or an empty label gives
    // "x/y"; url empty gives "Blog"; both empty give an empty string.
    if (link.label.isEmpty() || link.label == link.url)
        return link.url;
    return link.url.isEmpty() ? link.label : QStringLiteral("%1 <%2>").arg(link.label, link.url);
}

// What identifies the account: its Id; without one (a Takeout export), the
// names and addresses the profile gives.
QString AccountContent(const core::ProfileRecord& profile)
{
    // The two forms start with different first lines, so a content built from an Id cannot equal
    // one built from names. Empty names still add their empty lines, which keeps every field at a
    // fixed position.
    if (!profile.id.isEmpty())
        return QStringLiteral("google\n") + profile.id;
    QStringList parts { QStringLiteral("google without id"), profile.displayName, profile.firstName, profile.lastName };
    for (const core::ProfileEmail& email : profile.emails)
        parts << email.address;
    return parts.join(QLatin1Char('\n'));
}

// Builds the objects of one account, keeping one object per distinct address,
// URL and organisation.
class AccountBuilder {
public:
    // m_accountId is computed from m_profile in the initialiser list, which works only because
    // m_profile is declared before m_accountId. The profile is held by reference and must outlive
    // the builder.
    explicit AccountBuilder(const core::ProfileRecord& profile)
        : m_profile(profile)
        , m_accountId(ContentId(QStringLiteral("account"), AccountContent(profile)))
    {
    }

    // Call Build at most once per builder: ContactFacet appends to m_relationships, m_otherTypes
    // and m_unnamedAffiliations, so a second call would repeat those entries.
    AccountObjects Build()
    {
        // Registering the issuer here puts its organisation object among the referenced objects.
        // An affiliation with the same name shares that object.
        const QString issuer = OrganizationId(QStringLiteral("Google"));
        QJsonArray facets;
        facets.append(AccountFacet(issuer));
        const QJsonObject digital = DigitalAccountFacet();
        if (digital.size() > 2)
            facets.append(digital);
        // Before the descriptions: it leaves over what its items cannot hold.
        facets.append(ContactFacet());
        QJsonObject account = Node(m_accountId, Observable("ApplicationAccount"));
        account.insert(QStringLiteral("uco-core:hasFacet"), facets);
        const QStringList descriptions = Descriptions();
        if (!descriptions.isEmpty())
            account.insert(QStringLiteral("uco-core:description"), QJsonArray::fromStringList(descriptions));

        AccountObjects built;
        built.accountId = m_accountId;
        // std::map iterates in key order, so the referenced objects appear sorted by identifier
        // whatever order they were registered in.
        for (const auto& [id, object] : m_referenced)
            built.objects.append(object);
        built.objects.append(account);
        for (const QJsonObject& relationship : m_relationships)
            built.objects.append(relationship);
        return built;
    }

private:
    QJsonObject AccountFacet(const QString& issuer) const
    {
        QJsonObject facet = Node(QString(), Observable("AccountFacet"));
        SetText(facet, Observable("accountIdentifier"), m_profile.id);
        facet.insert(Observable("accountIssuer"), Ref(issuer));
        return WithContentId(facet, QStringLiteral("account-facet"), m_accountId);
    }

    QJsonObject DigitalAccountFacet() const
    {
        QJsonObject facet = Node(QString(), Observable("DigitalAccountFacet"));
        SetText(facet, Observable("displayName"), m_profile.displayName);
        for (const core::ProfileEmail& email : m_profile.emails) {
            // Only the first e-mail whose type is "account" becomes the login. Later ones of that
            // type are left out of this facet but still become contact e-mails.
            if (email.type == QLatin1String("account")) {
                facet.insert(Observable("accountLogin"), email.address);
                break;
            }
        }
        return WithContentId(facet, QStringLiteral("digital-account-facet"), m_accountId);
    }

    QJsonObject ContactFacet()
    {
        QJsonObject facet = Node(QString(), Observable("ContactFacet"));
        SetText(facet, Observable("firstName"), m_profile.firstName);
        SetText(facet, Observable("lastName"), m_profile.lastName);
        SetText(facet, Observable("nickname"), m_profile.nickname);
        // Only a valid day becomes the birthdate. Without one, Descriptions shows the birthday's
        // shown text instead.
        if (!m_profile.birthday.day.isEmpty())
            facet.insert(QStringLiteral("uco-identity:birthdate"), DayLiteral(m_profile.birthday.day));
        SetList(facet, Observable("contactEmail"), ContactEmails());
        SetList(facet, Observable("contactURL"), ContactUrls());
        SetList(facet, Observable("contactAffiliation"), ContactAffiliations());
        return WithContentId(facet, QStringLiteral("contact-facet"), m_accountId);
    }

    static void SetList(QJsonObject& node, const QString& key, const QJsonArray& list)
    {
        if (!list.isEmpty())
            node.insert(key, list);
    }

    // The identifier of a nested item: the account's, its kind, its place
    // among its like, and its content.
    QString ItemId(const QString& kind, int index, const QString& content) const
    {
        // Traced: account "A", index 0, content "work\nx@y" gives ContentId(kind,
        // "A\n0\nwork\nx@y"). The index keeps two identical items apart.
        return ContentId(kind, QStringLiteral("%1\n%2\n%3").arg(m_accountId, QString::number(index), content));
    }

    QJsonArray ContactEmails()
    {
        QJsonArray items;
        int index = 0;
        for (const core::ProfileEmail& email : m_profile.emails) {
            // The index advances for every e-mail in profile order, so an item's identifier
            // depends on its position as well as on its type and address.
            QJsonObject item
                = Node(ItemId(QStringLiteral("contact-email"), index++, email.type + QLatin1Char('\n') + email.address),
                    Observable("ContactEmail"));
            // Two items with the same address share one EmailAddress object through m_referenced.
            item.insert(Observable("emailAddress"), Ref(AddressId(email.address)));
            // Traced: type "other" with address "a@b" is not a scope, so "E-mail type: other
            // (a@b)" goes to m_otherTypes and the item gets no scope.
            SetScope(item, Observable("contactEmailScope"), kEmailScopes, email.type,
                QStringLiteral("E-mail type: %1 (%2)").arg(email.type, email.address));
            items.append(item);
        }
        return items;
    }

    QJsonArray ContactUrls()
    {
        QJsonArray items;
        int index = 0;
        // The lambda captures index by reference, so one numbering runs across the profile URL,
        // the social profiles and the links.
        auto add = [&](const QString& url, const QString& scope) {
            QJsonObject item = Node(ItemId(QStringLiteral("contact-url"), index++, scope + QLatin1Char('\n') + url),
                Observable("ContactURL"));
            item.insert(Observable("url"), Ref(UrlId(url)));
            SetScope(item, Observable("contactURLScope"), kUrlScopes, scope,
                QStringLiteral("URL type: %1 (%2)").arg(scope, url));
            items.append(item);
        };
        // The profile URL gets an empty scope, so SetScope adds neither a scope nor a description
        // for it.
        if (!m_profile.profileUrl.isEmpty())
            add(m_profile.profileUrl, QString());
        for (const auto* links : { &m_profile.socialProfiles, &m_profile.links }) {
            for (const core::ProfileLink& link : *links) {
                // A link without a URL is skipped here and takes no index, but Descriptions may
                // still show its label.
                if (!link.url.isEmpty())
                    add(link.url, link.type);
            }
        }
        return items;
    }

    // The type as the item's scope when the vocabulary names it, else as the
    // account's description.
    void SetScope(QJsonObject& item, const QString& key, const QStringList& vocabulary, const QString& type,
        const QString& description)
    {
        // An empty type yields neither a scope nor a description row.
        if (type.isEmpty())
            return;
        if (vocabulary.contains(type))
            item.insert(key, type);
        else
            m_otherTypes << description;
    }

    QJsonArray ContactAffiliations()
    {
        QJsonArray items;
        int index = 0;
        for (const core::ProfileOrganization& organization : m_profile.organizations) {
            // All five fields go into the content, so changing any of them changes the item's
            // identifier. Empty fields keep their lines, which keeps the positions fixed.
            const QString content = QStringList { organization.name, organization.title, organization.type,
                organization.start.shown, organization.end.shown }
                                        .join(QLatin1Char('\n'));
            QJsonObject item
                = Node(ItemId(QStringLiteral("contact-affiliation"), index, content), Observable("ContactAffiliation"));
            // An organisation without a name gets no organisation reference, but its title is
            // still set.
            if (!organization.name.isEmpty())
                item.insert(Observable("contactOrganization"), Ref(OrganizationId(organization.name)));
            SetText(item, Observable("organizationPosition"), organization.title);
            items.append(item);
            AddAffiliationDetails(organization, index, content);
            ++index;
        }
        return items;
    }

    // An organisation's type and dates: on a relationship from the account to
    // the organisation, or the account's own descriptions for an organisation
    // without name.
    void AddAffiliationDetails(const core::ProfileOrganization& organization, int index, const QString& content)
    {
        QStringList details;
        if (!organization.type.isEmpty())
            details << Row(QStringLiteral("Organization type"), organization.type);
        if (!organization.start.shown.isEmpty())
            details << Row(QStringLiteral("Organization start date"), organization.start.shown);
        if (!organization.end.shown.isEmpty())
            details << Row(QStringLiteral("Organization end date"), organization.end.shown);
        // Without a type or dates there is no relationship and no row, even for a named
        // organisation.
        if (details.isEmpty())
            return;
        // With no name there is no organisation to target, so the title and then the detail rows
        // become the account's descriptions.
        if (organization.name.isEmpty()) {
            if (!organization.title.isEmpty())
                m_unnamedAffiliations << Row(QStringLiteral("Organization title"), organization.title);
            m_unnamedAffiliations << details;
            return;
        }
        QJsonObject relationship
            = Node(ItemId(QStringLiteral("relationship"), index, content), QStringLiteral("uco-core:Relationship"));
        relationship.insert(QStringLiteral("uco-core:source"), Ref(m_accountId));
        relationship.insert(QStringLiteral("uco-core:target"), Ref(OrganizationId(organization.name)));
        relationship.insert(QStringLiteral("uco-core:kindOfRelationship"), QStringLiteral("Affiliated_With"));
        relationship.insert(QStringLiteral("uco-core:isDirectional"), true);
        // Only a valid day becomes a start or end time; the shown text is always kept in the
        // details.
        if (!organization.start.day.isEmpty())
            relationship.insert(QStringLiteral("uco-core:startTime"), DayLiteral(organization.start.day));
        if (!organization.end.day.isEmpty())
            relationship.insert(QStringLiteral("uco-core:endTime"), DayLiteral(organization.end.day));
        relationship.insert(QStringLiteral("uco-core:description"), QJsonArray::fromStringList(details));
        m_relationships.push_back(relationship);
    }

    // The rows follow a fixed order. m_otherTypes and m_unnamedAffiliations are filled by
    // ContactFacet, so this must run after it.
    QStringList Descriptions() const
    {
        const core::ProfileRecord& p = m_profile;
        QStringList rows;
        auto add = [&rows](const char* label, const QString& value) {
            if (!value.isEmpty())
                rows << Row(QLatin1String(label), value);
        };
        // A flag that is not present adds no row, even though FlagText would give "No".
        if (p.defaultAvatar.present)
            add("Default avatar", FlagText(p.defaultAvatar));
        add("Account type", p.accountType);
        if (p.birthday.day.isEmpty())
            add("Birthday", p.birthday.shown);
        add("Relationship status", p.relationshipStatus);
        add("Domain", p.domain);
        rows << m_otherTypes;
        rows << m_unnamedAffiliations;
        // Each place gets a row of its own, all under the same label.
        for (const QString& place : p.placesLived)
            add("Places lived", place);
        add("Language", p.language);
        add("Gender", p.gender);
        // A link whose label says more than its address, which the URL object holds.
        for (const core::ProfileLink& link : p.socialProfiles) {
            // Traced: a link with label "X" and an empty URL gives LinkText "X", which differs
            // from the URL, so the row "Social profile: X" is added.
            if (LinkText(link) != link.url)
                add("Social profile", LinkText(link));
        }
        for (const core::ProfileLink& link : p.links) {
            if (LinkText(link) != link.url)
                add("Link", LinkText(link));
        }
        add("Occupation", p.occupation);
        add("Bragging rights", p.braggingRights);
        add("Tag line", p.tagline);
        if (p.verified.present)
            add("Verified account", FlagText(p.verified));
        if (p.plusUser.present)
            add("Is G+ account", FlagText(p.plusUser));
        for (const core::ProfileCounter& counter : p.counters)
            rows << Row(counter.label, counter.text.isEmpty() ? QString::number(counter.count) : counter.text);
        add("Skills", p.skills);
        add("About user", p.aboutMe);
        return rows;
    }

    QString OrganizationId(const QString& name)
    {
        // A repeated name returns the existing identifier, so organisations with the same name
        // collapse into one object while each keeps its own affiliation item.
        const QString id = ContentId(QStringLiteral("organization"), name);
        if (!m_referenced.count(id)) {
            QJsonObject organization = Node(id, QStringLiteral("uco-identity:Organization"));
            organization.insert(QStringLiteral("uco-core:name"), name);
            m_referenced.emplace(id, organization);
        }
        return id;
    }

    QString AddressId(const QString& address)
    {
        return ObservableId(
            QStringLiteral("email-address"), "EmailAddress", "EmailAddressFacet", "addressValue", address);
    }

    QString UrlId(const QString& url)
    {
        return ObservableId(QStringLiteral("url"), "URL", "URLFacet", "fullValue", url);
    }

    // An observable object of one value, with the facet that holds it.
    QString ObservableId(
        const QString& kind, const char* type, const char* facetType, const char* property, const QString& value)
    {
        const QString id = ContentId(kind, value);
        if (!m_referenced.count(id)) {
            // The facet's identifier uses kind plus "-facet" with the same value, so it is just as
            // stable and differs from the object's.
            QJsonObject facet = Node(ContentId(kind + QStringLiteral("-facet"), value), Observable(facetType));
            facet.insert(Observable(property), value);
            QJsonObject object = Node(id, Observable(type));
            object.insert(QStringLiteral("uco-core:hasFacet"), QJsonArray { facet });
            m_referenced.emplace(id, object);
        }
        return id;
    }

    const core::ProfileRecord& m_profile;
    const QString m_accountId;
    // By identifier, so that the bundle lists them in a stable order.
    std::map<QString, QJsonObject> m_referenced;
    std::vector<QJsonObject> m_relationships;
    // Descriptions that the contact facet's items leave over.
    QStringList m_otherTypes;
    QStringList m_unnamedAffiliations;
};

}  // namespace

// The builder is a temporary, so the profile reference it holds stays valid for the whole Build.
AccountObjects BuildAccountObjects(const core::ProfileRecord& profile)
{
    return AccountBuilder(profile).Build();
}

}  // namespace casebundle
