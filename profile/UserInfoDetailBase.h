#pragma once

#include "profile/UserInfo.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace userinfo {

// The rows of a profile, in the one order that the screen, the spreadsheet
// and the report share. Fill walks the record and calls the sink operations
// that each of them implements; each row comes with the source of its value
// in the profile document (the e-mails, places and default-picture flag
// carry theirs; the picture is the avatar file).
class UserInfoDetailBase {
public:
    virtual ~UserInfoDetailBase() = default;

    // Emits the record's rows; a null record emits nothing. The context goes
    // unchanged to InsertImage.
    void Fill(const UserInfoView* record, QWidget* context);

protected:
    virtual void AddEmails(const std::vector<UserInfoView::Email>& emails) = 0;
    virtual void AddPlacesLived(const std::vector<UserInfoView::Place>& places) = 0;
    virtual void InsertImage(const std::vector<char>& avatar, int size, const QString& id,
        const UserInfoView::Flag& isDefault, QWidget* context)
        = 0;
    // A row "Between <min> and <max>", "unknown" standing for a missing bound.
    virtual void AddAgeRange(const QString& label, const UserAgeRange& ageRange);
    virtual void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath,
        bool flag, const UserInfoView::Source& source)
        = 0;
    virtual void AddText(const QString& label, const QString& text, const UserInfoView::Source& source) = 0;
    // Adds a spacer of that height when add is true.
    virtual void AddSpacer(int height, bool add) = 0;
    virtual bool IsLastRowSpacer() const = 0;

    // A flag's value as shown: "Yes" or "No", translated, or the text as the
    // document writes it when that is not a number.
    static QString FlagText(const UserInfoView::Flag& flag);
    // Whether the row holds the profile's address, which the exports write as a link.
    static bool IsProfileLabel(const QString& label);

private:
    // A row whose label is translated here.
    void AddTranslatedRow(
        const char* label, const QString& value, const UserInfoView::Source& source, const QString& link = {});
    // A flag's row, only when the document has the flag.
    void AddFlagRow(const char* label, const UserInfoView::Flag& flag);
    void AddLinks(const std::vector<UserInfoView::Link>& links, const QString& label);
    void AddOrganizations(const std::vector<UserInfoView::Organization>& organizations);
    void AddCounters(const std::vector<UserInfoView::Counter>& counters);
    void AddLeadingSpacer(bool listIsEmpty);
};

// Section titles of the exports, translated, as UTF-8.
std::string GetEmailsTitle();
std::string GetPlacesLivedTitle();
std::string GetPictureTitle();
std::string GetDefaultAvatarTitle();
std::string GetProfileTitle();
// The report's item for a category whose section could not be written.
std::string GetWarningTitle();
std::string GetNotSavedText();

}  // namespace userinfo
