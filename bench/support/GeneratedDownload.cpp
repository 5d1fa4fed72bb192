/*
 * Writes a synthetic download into a temporary folder: a manifest listing one User Info category,
 * a profile XML whose e-mail and link lists each hold `count` entries, and an avatar file. Profile
 * assembles the XML from fixed blocks around two loops, and Email and Link each produce one entry
 * per index. The constructor writes all three files. The profile's Id and the avatar's file name
 * both come from kId, so the profile names the avatar that sits beside it.
 */
#include "bench/support/GeneratedDownload.h"

#include <string>

namespace bench {
namespace {

// Used twice, as the profile's Id and as the avatar's file name; the Url in kFixedFields repeats
// the same digits.
constexpr char kId[] = "117000000000000000042";

// Its RelativePath must match the path the constructor writes the profile to.
constexpr char kManifest[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Backup>
  <Account>generated@example.com</Account>
  <CategoriesData>
    <UserInfo>
      <Version>1</Version>
      <RelativePath>UserInfo/UserInfo.xml</RelativePath>
      <Name>User Info</Name>
    </UserInfo>
  </CategoriesData>
</Backup>
)";

// The fields of the profile that do not grow: those of the sample, in its order.
constexpr char kFixedFields[] = R"(
  <DisplayName>Generated Person</DisplayName>
  <ObjectType>person</ObjectType>
  <Name>
    <Formatted>Mx. Generated Q. Person Jr.</Formatted>
    <FamilyName>Person</FamilyName>
    <GivenName>Generated</GivenName>
    <MiddleName>Q.</MiddleName>
    <HonorificPrefix>Mx.</HonorificPrefix>
    <HonorificSuffix>Jr.</HonorificSuffix>
  </Name>
  <Nickname>Gen</Nickname>
  <Gender>other</Gender>
  <Url>https://plus.google.com/117000000000000000042</Url>
  <Tagline>Many links &amp; many addresses</Tagline>
  <RelationshipStatus>single</RelationshipStatus>
  <Domain>example.net</Domain>
  <Occupation>Tester</Occupation>
  <Skills>Lists, more lists</Skills>
  <AboutMe>A profile written by the benchmark.

Its lists are as long as it was asked for.</AboutMe>
  <Language>en</Language>
  <BraggingRights>The longest address book around</BraggingRights>
  <Birthday>1990-02-03</Birthday>
  <IsPlusUser>1</IsPlusUser>
  <Verified>1</Verified>
  <PlusOneCount>12</PlusOneCount>
  <CircledByCount>345</CircledByCount>
  <AgeRange>
    <Min>21</Min>
  </AgeRange>
  <Image>
    <Url>https://example.net/photos/generated.png</Url>
    <IsDefault>0</IsDefault>
  </Image>)";

constexpr char kTrailingLists[] = R"(
  <Organizations>
    <Organization>
      <Name>Example Works</Name>
      <Type>work</Type>
      <StartDate>2015-04-01</StartDate>
      <Primary>1</Primary>
    </Organization>
    <Organization>
      <Name>Example School</Name>
      <Title>Student</Title>
      <Type>school</Type>
      <StartDate>2008-09-01</StartDate>
      <EndDate>2012-06-30</EndDate>
      <Primary>0</Primary>
    </Organization>
  </Organizations>
  <PlacesLived>
    <Place>
      <Value>Example Town</Value>
      <Primary>1</Primary>
    </Place>
    <Place>
      <Value>Other Town</Value>
      <Primary>0</Primary>
    </Place>
  </PlacesLived>
)";

// Index 0 is the only account address; the rest cycle by i % 3, so 1 is work, 2 other and 3 home.
// Index n gives person n at mail n, which keeps every address distinct.
std::string Email(std::size_t i)
{
    static const char* const types[] = { "home", "work", "other" };
    const std::string n = std::to_string(i);
    const std::string type = i == 0 ? "account" : types[i % 3];
    return "\n    <Email>\n      <Type>" + type + "</Type>\n      <Value>person" + n + "@mail" + n
        + ".example.org</Value>\n    </Email>";
}

std::string Link(std::size_t i)
{
    const std::string n = std::to_string(i);
    // Five kinds in turn by i % 5: index 7 is a website link without a label, 8 a contributor link
    // without a value, and 9 an other link with an empty label.
    switch (i % 5) {
    case 0:
        return "\n    <Url>\n      <Type>otherProfile</Type>\n      <Label>Profile " + n
            + "</Label>\n      <Value>https://profiles.example.org/" + n + "</Value>\n    </Url>";
    case 1:
        return "\n    <Url>\n      <Type>other</Type>\n      <Label>Friend " + n
            + "</Label>\n      <Value>https://www.facebook.com/friend." + n + "</Value>\n    </Url>";
    case 2:
        return "\n    <Url>\n      <Type>website</Type>\n      <Value>https://site" + n
            + ".example.net/home</Value>\n    </Url>";
    case 3: return "\n    <Url>\n      <Type>contributor</Type>\n      <Label>Blog " + n + "</Label>\n    </Url>";
    default:
        return "\n    <Url>\n      <Type>other</Type>\n      <Label></Label>\n      <Value>https://twitter.com/writer_"
            + n + "</Value>\n    </Url>";
    }
}

// The order is Id, fixed fields, Emails, Urls, then the trailing lists. A count of 0 still writes
// the Emails and Urls elements, left empty.
std::string Profile(std::size_t count)
{
    std::string text = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GoogleUserInfo>\n  <Id>") + kId
        + "</Id>" + kFixedFields + "\n  <Emails>";
    for (std::size_t i = 0; i < count; ++i)
        text += Email(i);
    text += "\n  </Emails>\n  <Urls>";
    for (std::size_t i = 0; i < count; ++i)
        text += Link(i);
    text += "\n  </Urls>";
    return text + kTrailingLists + "</GoogleUserInfo>\n";
}

// Bytes that look like a small picture; the parser only copies them.
std::string Avatar()
{
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The 8 header bytes are followed by 3000 bytes from i * 31 % 256, 3008 in all; i = 9 gives
    // 279 % 256 = 23.
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(i * 31 % 256);
    return bytes;
}

}  // namespace

// m_folder is declared before the paths, so it already exists when their initialisers call
// WriteFile on it.
GeneratedDownload::GeneratedDownload(std::size_t count)
    : m_manifest(m_folder.WriteFile("Manifest/Manifest.xml", kManifest))
    , m_profile(m_folder.WriteFile("UserInfo/UserInfo.xml", Profile(count)))
{
    m_folder.WriteFile(std::string("UserInfo/Avatar/") + kId, Avatar());
}

}  // namespace bench
