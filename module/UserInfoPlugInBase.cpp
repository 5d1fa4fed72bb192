/*
 * Chooses a parser for a data path, runs it, and serves the parsed profile to the view, the
 * readouts, the export and the report. OnDataPathChanged drops the old profile, works out the
 * evidence folder, has the derived class refill the registry and builds a parser from the first
 * entry that matches the manifest. DoParse needs that parser, since it does nothing without one.
 * It converts the parse result into m_userInfo and sets m_hasProfile, which every later reader
 * uses. Export and SaveReport rethrow stream failures to the host as common exceptions; other
 * failures are logged and the progress is completed anyway.
 */
#include "module/UserInfoPlugInBase.h"

#include "catalogue/Category.h"
#include "common/CommonExceptions.h"
#include "common/OutputPlace.h"
#include "common/takeout/TakeoutProfile.h"
#include "contract/ExportParams.h"
#include "contract/IExportProgress.h"
#include "contract/IExportTableFactory.h"
#include "contract/IReportWriter.h"
#include "contract/PlugInVersion.h"
#include "contract/ReportParams.h"
#include "export/ProfileRecordConversion.h"
#include "export/UserInfoExport.h"
#include "export/UserInfoReportSaver.h"
#include "logging/Log.h"
#include "module/ProfileSourcesCollector.h"
#include "ui/ExcelFileFilter.h"
#include "ui/UserInfoWidget.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <mutex>
#include <system_error>

// Resource trees live in the global namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(UserInfoResources);
    // The module's own tree is registered on every construction, but the shared tree at most once
    // per process, however many plug-ins are built.
    static std::once_flag shared;
    std::call_once(shared, [] { Q_INIT_RESOURCE(CommonResources2); });
}

namespace userinfo {
namespace {

// These names are the function names given to log lines and to the exception location.
constexpr char kExport[] = "userinfo::UserInfoPlugInBase::Export";
constexpr char kSaveReport[] = "userinfo::UserInfoPlugInBase::SaveReport";

std::string CategoryName()
{
    return google::utils::GetCategoryName(google::Category::UserInfo);
}

// A stream failure reaches the host as a common exception with the runtime's
// text for errno.
[[noreturn]] void ThrowStreamFailure(const char* function, std::int32_t line)
{
    // errno is read when this runs, so the text reflects the last call that set it before the
    // catch.
    const std::string message = std::generic_category().message(errno);
    throw orb::cmn::CommonException({ function, line }, message, message);
}

// The folder the data path's evidence lies in: a Takeout export's folder or
// the folder of its archives, else the download's folder.
QString EvidenceFolderOf(const QString& path)
{
    const std::optional<boost::filesystem::path> takeout
        = cmn::takeout::ExportFolderOf(boost::filesystem::path(path.toStdWString()));
    return takeout ? QString::fromStdString(takeout->string()) : cmn::utils::DownloadFolderOf(path);
}

}  // namespace

UserInfoPlugInBase::UserInfoPlugInBase()
    : UserInfoCategoryPlugIn(kPlugInVersion)
{
    RegisterResources();
}

UserInfoPlugInBase::~UserInfoPlugInBase() = default;

ui::UserInfoWidget* UserInfoPlugInBase::CreateUserInfoView(IUserInfoPresenter* presenter)
{
    // Only a presenter that is a plug-in of this class has the download folder and profile path.
    // Any other presenter gets a view without them.
    const auto* plugIn = dynamic_cast<const UserInfoPlugInBase*>(presenter);
    if (!plugIn)
        return new ui::UserInfoWidget(presenter, nullptr);
    return new ui::UserInfoWidget(presenter, nullptr, plugIn->m_downloadFolder, plugIn->GetParseReadout().profile.path);
}

QString UserInfoPlugInBase::GetName() const
{
    return QString::fromStdString(CategoryName());
}

QString UserInfoPlugInBase::GetIconPath() const
{
    return QStringLiteral(":/Resources/UserInfoResources/images/UserInfo.svg");
}

QString UserInfoPlugInBase::GetShortcut() const
{
    return QStringLiteral("Ctrl+Shift+U");
}

void UserInfoPlugInBase::ShutdownView()
{
    // If the host already deleted the view, the QPointer is null and nothing is emitted.
    if (m_currentView)
        emit m_currentView->AboutToShutdownSignal();
    m_currentView = nullptr;
}

const UserInfoView& UserInfoPlugInBase::GetUserInfo() const
{
    return m_userInfo;
}

void UserInfoPlugInBase::ClearUserInfo()
{
    // Both are reset together, so IsEmpty reports true until the next parse finds a profile.
    m_userInfo = UserInfoView();
    m_hasProfile = false;
}

void UserInfoPlugInBase::SetParserRegistry(std::unique_ptr<std::vector<ParserFactoryEntry>> registry)
{
    m_parserRegistry = std::move(registry);
}

void UserInfoPlugInBase::OnDataPathChanged(const QString& path)
{
    // The old size, profile and folder are dropped before a parser is looked for. A path with no
    // matching parser therefore leaves the category empty and parserless.
    SetCategoryDataSize(-1);
    ClearUserInfo();
    m_downloadFolder = EvidenceFolderOf(path);
    // The derived class installs its registry through SetParserRegistry; it is rebuilt on every
    // path change.
    CreateParserRegistry();
    const boost::filesystem::path manifest(path.toStdWString());
    std::unique_ptr<ICategoryParser<UserInfo>> parser;
    if (m_parserRegistry) {
        // Registry order is precedence: the first entry whose Matches accepts the manifest builds
        // the parser. If no entry matches, parser stays null.
        const auto entry = std::find_if(m_parserRegistry->begin(), m_parserRegistry->end(),
            [&](const ParserFactoryEntry& candidate) { return candidate.Matches(manifest); });
        if (entry != m_parserRegistry->end())
            parser = entry->factory(manifest, 0);
    }
    if (parser)
        parser->SetWarningSink([this](const QString& message) { AddParseWarning(message); });
    // The previous parser is replaced even by null, so its readout and data size are no longer
    // reported.
    m_parser = std::move(parser);
}

void UserInfoPlugInBase::DoParse(const QString&)
{
    // A parse is skipped only when there is a parser, it does not ask to reparse and a profile is
    // already held. An empty result is parsed again on each call.
    if (IsParsed() && m_parser && !m_parser->NeedsReparse() && !IsEmpty())
        return;
    // The size is 0 before parsing, so a missing parser leaves the category at size 0.
    SetCategoryDataSize(0);
    if (!m_parser)
        return;
    UserInfo parsed;
    m_parser->Parse(parsed);
    AddInfo(tr("UserInfo have been parsed successfully."));
    UserInfoView view;
    ConvertToView(parsed, view);
    m_userInfo = std::move(view);
    // For example, an empty Id with outcome kProfile (a Takeout export) counts as a profile, while
    // an empty Id with kNoId does not.
    m_hasProfile = !m_userInfo.id.isEmpty() || m_parser->GetReadout().outcome == core::ParseOutcome::kProfile;
    SetCategoryDataSize(1);
}

void UserInfoPlugInBase::DoCreateView()
{
    // Passing this always takes the branch that hands the view the download folder and the profile
    // path.
    ui::UserInfoWidget* view = CreateUserInfoView(this);
    m_currentView = view;
    SetView(view);
}

void UserInfoPlugInBase::DoCreateEmptyView()
{
    SetView(nullptr);
}

bool UserInfoPlugInBase::HasParser() const
{
    return m_parser != nullptr;
}

bool UserInfoPlugInBase::IsEmpty() const
{
    return !m_hasProfile;
}

qint64 UserInfoPlugInBase::ComputeCategoryDataSize()
{
    // Without a parser the category reports no data.
    return m_parser ? m_parser->GetDataSize() : 0;
}

QString UserInfoPlugInBase::GetFileFilter() const
{
    return exportReport::ExcelFileFilter();
}

QWidget* UserInfoPlugInBase::GetExportButtonWidget() const
{
    // The QPointer returns null once the host deletes the view; ShutdownView also clears it.
    return m_currentView.data();
}

core::ParseReadout UserInfoPlugInBase::GetParseReadout() const
{
    // A default readout stands for "no parser for this path".
    return m_parser ? m_parser->GetReadout() : core::ParseReadout();
}

core::ProfileRecord UserInfoPlugInBase::GetProfileRecord() const
{
    return ToProfileRecord(m_userInfo);
}

core::ProfileSources UserInfoPlugInBase::GetProfileSources() const
{
    const core::ParseReadout readout = GetParseReadout();
    // The profile document path is passed only for the kProfile and kNoId outcomes; other outcomes
    // pass an empty path. The avatar path is always passed.
    const bool parsed = readout.outcome == core::ParseOutcome::kProfile || readout.outcome == core::ParseOutcome::kNoId;
    return CollectProfileSources(m_userInfo, parsed ? readout.profile.path : QString(), readout.avatar.path);
}

void UserInfoPlugInBase::Export(exportReport::ExportParams& params)
{
    try {
        const UserInfoView& record = GetUserInfo();
        if (params.progress)
            params.progress->SetTotal(GetCategoryDataSize());
        // params.tableFactory is dereferenced without a check, so callers must supply one.
        std::shared_ptr<exportReport::IExportTable> table = params.tableFactory->CreateTable(CategoryName(), 0);
        if (!table) {
            LOG_AT(plog::warning, kExport, 104) << "Table for exporting was not created";
            return;
        }
        UserInfoExport(table.get()).Write(record);
        table.reset();
        if (params.progress)
            params.progress->Complete(1);
    } catch (const std::ios_base::failure&) {
        // This handler must precede the std::exception one, which would otherwise catch the stream
        // failure and only log it.
        ThrowStreamFailure(kExport, 113);
    } catch (const std::exception& e) {
        // Other failures are not rethrown: the export is logged as skipped and the progress still
        // reaches completion.
        LOG_AT(plog::warning, kExport, 117) << "User Info data was not exported:" << e.what();
        if (params.progress)
            params.progress->Complete(1);
    }
}

void UserInfoPlugInBase::SaveReport(exportReport::ReportParams& params)
{
    // The writer is taken outside the try so that the catch below can add the warning field; it
    // must be non-null.
    exportReport::IReportWriter* const writer = params.reportWriter;
    try {
        const UserInfoView& record = GetUserInfo();
        if (params.progress)
            params.progress->SetTotal(GetCategoryDataSize());
        // This call is outside the inner try: if BeginSection throws, EndSection is not called.
        writer->BeginSection();
        // The section is closed whatever the walk did; a failure to close it
        // is not the walk's.
        const auto endSection = [writer] {
            try {
                writer->EndSection();
            } catch (const std::exception&) {
            }
        };
        try {
            // On any exception the section is closed first, then the exception is rethrown to the
            // outer handlers.
            UserInfoReportSaver(writer).Write(record);
        } catch (...) {
            endSection();
            throw;
        }
        endSection();
        if (params.progress)
            params.progress->Complete(1);
    } catch (const std::ios_base::failure&) {
        // As in Export, stream failures are handled before the general std::exception handler.
        ThrowStreamFailure(kSaveReport, 78);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, kSaveReport, 82) << "User Info data was not saved:" << e.what();
        // The warning field is added after the section has been closed. An exception thrown here
        // leaves SaveReport.
        writer->AddField(GetWarningTitle(), CategoryName() + ' ' + GetNotSavedText());
        if (params.progress)
            params.progress->Complete(1);
    }
}

}  // namespace userinfo
