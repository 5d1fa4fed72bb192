#pragma once

#include "contract/IExport.h"
#include "contract/IExportButtonFormat.h"
#include "contract/IParseReadout.h"
#include "contract/IProfileRecord.h"
#include "contract/IProfileSources.h"
#include "contract/IReport.h"
#include "module/IUserInfoCategory.h"
#include "module/ParserFactoryEntry.h"
#include "module/UserInfoCategoryPlugIn.h"
#include "profile/IUserInfoPresenter.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace userinfo {

namespace ui {
class UserInfoWidget;
}

// The plug-in of the user-information category: chooses the parser for a
// download, keeps the parsed profile, builds the category view and exports
// the profile. A derived plug-in supplies the parsers it knows.
//
// The bases are written as they are because the class names double as the
// identities the host casts to.
class UserInfoPlugInBase : public QObject,
                           public UserInfoCategoryPlugIn,
                           public IUserInfoCategory,
                           public IUserInfoPresenter,
                           public exportReport::IReport,
                           public exportReport::IExport,
                           public exportReport::IExportButtonFormat,
                           public core::IParseReadout,
                           public core::IProfileRecord,
                           public core::IProfileSources {
    Q_OBJECT

public:
    // Registers the module's resource trees.
    UserInfoPlugInBase();
    ~UserInfoPlugInBase() override;

    // A new view of the presenter's profile, without parent; the caller owns
    // it. A view of a plug-in's own profile knows the download and the profile
    // document it comes from.
    static ui::UserInfoWidget* CreateUserInfoView(IUserInfoPresenter* presenter);

    QString GetName() const override;
    QString GetIconPath() const override;
    QString GetShortcut() const override;
    // Tells the current view to shut down and forgets it; call from a thread
    // other than the view's.
    void ShutdownView() override;

    const UserInfoView& GetUserInfo() const override;

    void SaveReport(exportReport::ReportParams& params) override;
    void Export(exportReport::ExportParams& params) override;
    QString GetFileFilter() const override;
    // The view built last, until it is shut down or deleted.
    QWidget* GetExportButtonWidget() const override;

    // What the parser made for the data path has read; nothing without one.
    core::ParseReadout GetParseReadout() const override;
    // The profile of the last parse as the page shows it.
    core::ProfileRecord GetProfileRecord() const override;
    // Where the rows of the last parse's profile come from, and what of the
    // document they leave out; the rows of the exports also without one. What
    // they leave out is listed on the first call after a parse, once, from
    // whichever thread calls.
    core::ProfileSources GetProfileSources() const override;

protected:
    // Replaces the parser registry with the parsers this plug-in knows.
    virtual void CreateParserRegistry() = 0;
    virtual void ClearUserInfo();
    void SetParserRegistry(std::unique_ptr<std::vector<ParserFactoryEntry>> registry);

    void OnDataPathChanged(const QString& path) override;
    void DoParse(const QString& path) override;
    void DoCreateView() override;
    void DoCreateEmptyView() override;
    bool HasParser() const override;
    bool IsEmpty() const override;
    qint64 ComputeCategoryDataSize() override;

private:
    std::unique_ptr<std::vector<ParserFactoryEntry>> m_parserRegistry;
    std::unique_ptr<ICategoryParser<UserInfo>> m_parser;
    UserInfoView m_userInfo;
    // Whether m_userInfo holds a profile: one with an Id, or a Takeout
    // export's, which has none.
    bool m_hasProfile = false;
    // Not owned: the host owns the view once it took it.
    QPointer<ui::UserInfoWidget> m_currentView;
    // The folder of the download whose manifest is the data path, or of the
    // Takeout export whose profile document it is: the view writes nothing
    // there.
    QString m_downloadFolder;
};

}  // namespace userinfo
