/*
 * Implements the common plug-in life cycle. SetDataPath records a data path and the time its data
 * last changed. RunParse parses that path and turns failures into log and journal entries.
 * CreateView builds a full or empty view depending on the category size. One mutex serialises
 * SetDataPath, RunParse and GetDataSizeForPath, while m_parsed and m_incomplete decide whether a
 * path counts as changed and whether a parse is needed. Messages go to the log, and also to the
 * journal when one was found at construction, prefixed with the category name set when parsing
 * starts.
 */
#include "framework/PlugInBase.h"

#include "common/CommonExceptions.h"
#include "common/FileSystemException.h"
#include "common/TimeZoneCache.h"
#include "contract/IJournal.h"
#include "contract/IParseStateSource.h"
#include "contract/IUserNotifier.h"
#include "framework/JournalLookup.h"
#include "framework/ModuleLog.h"
#include "logging/Log.h"
#include "settings/AppPaths.h"

#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/filesystem/path.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <locale>
#include <mutex>
#include <new>

namespace core {
namespace {

constexpr char kPerformParse[] = "core::PlugInBase::PerformParse";
// It is not 0, so NeedsParse and CreateView still treat a category marked with this size as having
// data.
constexpr qint64 kUnreadableSize = -2;

// The file's last-modified time in whole seconds; not-a-date-time when it does not exist.
// The time the data at the path last changed: the file's, or for a member
// named below an archive file ("export.zip/Takeout/Profile/Profile.json"),
// the archive's.
boost::posix_time::ptime ReadModificationTime(const QString& path)
{
    QFileInfo info(path);
    // Climbs to the nearest existing ancestor, stopping at the root or when the path no longer
    // shortens; "export.zip/Takeout/Profile/Profile.json" stops at "export.zip" when that file
    // exists.
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info.setFile(info.absolutePath());
    // An existing ancestor counts only when it is a file; a path below an existing folder, or one
    // with nothing existing above it, gives not-a-date-time.
    if (!info.exists() || (info.absoluteFilePath() != QFileInfo(path).absoluteFilePath() && !info.isFile()))
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    // Times are kept in whole seconds, so changes within the same second compare equal.
    return boost::posix_time::from_time_t(static_cast<std::time_t>(info.lastModified().toSecsSinceEpoch()));
}

// From now on narrow file names are UTF-8, whatever the process's locale says.
void UseUtf8FileNames()
{
    static std::once_flag once;
    // call_once makes repeated InitLog calls from this module cost nothing after the first.
    std::call_once(once, [] {
        boost::filesystem::path::imbue(std::locale(std::locale(), new boost::filesystem::detail::utf8_codecvt_facet));
    });
}

}  // namespace

// The journal is looked up once, here; if none is found, this object's messages go to the log
// only.
PlugInBase::PlugInBase(const PlugInVersion& version)
    : m_journal(GetJournalPlugIn())
    , m_version(version)
{
}

const PlugInVersion& PlugInBase::GetVersion() const
{
    return m_version;
}

void PlugInBase::SetDataPath(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const boost::posix_time::ptime modificationTime = ReadModificationTime(path);
    // A parse is skipped only when the same path has the same modification time, the record holds
    // data, and the last parse was complete.
    const bool unchanged = path == m_path && modificationTime == m_modificationTime && !IsEmpty() && !m_incomplete;
    // m_parsed is set on every call, so an earlier parse never survives a change of path, time or
    // completeness.
    m_parsed = unchanged;
    if (unchanged)
        return;
    m_path = path;
    m_modificationTime = modificationTime;
    m_incomplete = false;
    // Subclasses hear only of real changes, and only after the new path and time are stored.
    OnDataPathChanged(m_path);
}

void PlugInBase::ResetDataPath()
{
    // Only the path is cleared, so a later SetDataPath with the former path counts as a change.
    m_path.clear();
}

// File failures with no path and out-of-memory are absorbed: the size is marked unreadable, the
// error is journaled and the user is notified. Every other caught failure is journaled and
// rethrown.
void PlugInBase::RunParse()
{
    // This is the same mutex as SetDataPath and GetDataSizeForPath, so a parse never overlaps a
    // path change or a size probe.
    const std::lock_guard<std::mutex> lock(m_mutex);
    try {
        PerformParse();
    } catch (const orb::cmn::FileSystemException& e) {
        if (!e.GetPath().empty()) {
            AddBaseExceptionError(e.GetFullMessage(), e.GetUserMessage());
            throw;
        }
        // No file named: the category's data as a whole could not be read.
        SetCategoryDataSize(kUnreadableSize);
        AddBaseExceptionError(e.GetFullMessage(), e.GetUserMessage());
        NotifyUser(QString::fromStdString(e.GetUserMessage()));
    } catch (const cmn::PlugInCommonException& e) {
        // Parser and SQL failures both go through AddParserFailure, which turns an empty database
        // into a warning.
        AddParserFailure(e);
        throw;
    } catch (const cmn::db::SqlException& e) {
        AddParserFailure(e);
        throw;
    } catch (const orb::cmn::CommonException& e) {
        // The log receives a generic translated message naming the category, and the journal
        // receives the exception's user message.
        AddBaseExceptionError(
            TranslateWithName(QT_TRANSLATE_NOOP("cmn", "Error occurred while parsing the %1 data.")).toStdString(),
            e.GetUserMessage());
        throw;
    } catch (const cmn::BaseException& e) {
        AddBaseExceptionError(e.GetFullMessage(), e.GetUserMessage());
        throw;
    } catch (const std::bad_alloc& e) {
        SetCategoryDataSize(kUnreadableSize);
        // The category name is itself passed through translation before it goes into the message.
        const QString name = QCoreApplication::translate("cmn", GetName().toUtf8().constData());
        const QString message
            = QCoreApplication::translate("cmn", "Out of memory. The %1 plugin could not be parsed.").arg(name);
        AddBaseExceptionError(e.what(), message.toStdString());
        NotifyUser(message);
    } catch (const std::exception& e) {
        AddExceptionError(TranslateWithName(QT_TRANSLATE_NOOP("cmn", "Error occurred while parsing %1.")), e);
        throw;
    }
}

void PlugInBase::PerformParse()
{
    // The prefix is set at each parse, so later messages carry the category name in brackets, for
    // example "[Profile]: ".
    m_messagePrefix = "[" + GetName() + "]: ";
    LOG_AT(plog::info, kPerformParse, 314) << (m_messagePrefix + "parsing started.").toStdString();
    // When the parse is skipped, start and finish are still logged, but nothing is written to the
    // journal.
    if (NeedsParse()) {
        AddInfo(TranslateWithName(QT_TRANSLATE_NOOP("cmn", "Parsing %1 started.")));
        // The shared time zone cache is cleared before DoParse runs.
        cmn::utils::TimeZoneCache::Instance().Clear();
        DoParse(m_path);
        m_parsed = true;
        // An incomplete parse, as reported by a parse state source when one is set, makes the next
        // SetDataPath treat the same path as changed.
        m_incomplete = m_parseStateSource && m_parseStateSource->IsIncomplete();
        AddInfo(QCoreApplication::translate("cmn", "%1 records extracted.").arg(GetCategoryDataSize()));
    }
    LOG_AT(plog::info, kPerformParse, 326) << (m_messagePrefix + "parsing successfully finished.").toStdString();
}

// Parses when nothing was parsed yet or the record is empty, and only when the size is not 0; a
// size of -1 or -2 still leads to a parse.
bool PlugInBase::NeedsParse()
{
    // The size may be costly: ask it last.
    if (m_parsed && !IsEmpty())
        return false;
    return GetCategoryDataSize() != 0;
}

bool PlugInBase::SupportsFeature(qint32) const
{
    return true;
}

ICategoryPlugIn* PlugInBase::GetCategoryPlugIn()
{
    // Only a plug-in with a parser exposes its category interface; otherwise callers get null.
    return HasParser() ? this : nullptr;
}

void PlugInBase::CreateView()
{
    if (!HasParser())
        return;
    try {
        // Any size other than 0 builds the full view, including -2.
        if (GetCategoryDataSize() != 0)
            DoCreateView();
        else
            DoCreateEmptyView();
    } catch (const std::exception& e) {
        AddExceptionError(TranslateWithName(QT_TRANSLATE_NOOP("cmn", "Error occurred while creating view %1.")), e);
        // On failure the empty view is built instead, so some view exists unless that call throws
        // too.
        DoCreateEmptyView();
    }
}

void PlugInBase::InitLog(plog::IAppender* appender)
{
    // The file name encoding is fixed before logging starts, since logging builds its file path
    // with boost::filesystem.
    UseUtf8FileNames();
    orb::cmn::utils::InitLogging(m_version, GetName().toStdString(), appender);
}

bool PlugInBase::IsActionEnabled(qint32) const
{
    return true;
}

// Measures another path without losing the current one: it shuts the view down, points the
// subclass at the path, reads the size, points the subclass back at the recorded path and restores
// m_parsed.
qint64 PlugInBase::GetDataSizeForPath(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ShutdownView();
    const bool parsed = m_parsed;
    OnDataPathChanged(path);
    qint64 size = 0;
    try {
        // An exception is journaled, and the size then stays 0.
        size = GetCategoryDataSize();
    } catch (const std::exception& e) {
        AddExceptionError(
            TranslateWithName(QT_TRANSLATE_NOOP("cmn", "Error occurred while getting category size %1.")), e);
    }
    // Back on the recorded path; the record stays empty, so the next RunParse parses again.
    OnDataPathChanged(m_path);
    m_parsed = parsed;
    return size;
}

void PlugInBase::SetParseStateSource(IParseStateSource* source)
{
    m_parseStateSource = source;
}

void PlugInBase::SetTempPath(const std::wstring& path)
{
    orb::cmn::utils::SetTempPath(path);
}

void PlugInBase::SetFeatureMode(qint32) { }

void PlugInBase::SetCallback(Callback callback)
{
    m_callback = std::move(callback);
}

void PlugInBase::SetNotifier(IUserNotifier* notifier)
{
    m_notifier = notifier;
}

void PlugInBase::AddInfo(const QString& message)
{
    const QString text = m_messagePrefix + message;
    LOG_AT(plog::info, "core::PlugInBase::AddInfo", 264) << text.toStdString();
    if (m_journal)
        m_journal->WriteInfo(text);
}

void PlugInBase::AddExceptionError(const QString& message, const std::exception& e)
{
    // The log gets the exception's own text; the journal gets only the translated message.
    LOG_AT(plog::error, "core::PlugInBase::AddExceptionError", 284) << m_messagePrefix.toStdString() << e.what();
    if (m_journal)
        m_journal->WriteError(m_messagePrefix + message);
}

void PlugInBase::AddBaseExceptionError(const std::string& fullText, const std::string& userText)
{
    // fullText goes only to the log and userText only to the journal, both with the category
    // prefix.
    LOG_AT(plog::error, "core::PlugInBase::AddBaseExceptionError", 254) << m_messagePrefix.toStdString() << fullText;
    if (m_journal)
        m_journal->WriteError(m_messagePrefix + QString::fromStdString(userText));
}

void PlugInBase::AddBaseExceptionWarning(const std::string& fullText, const std::string& userText)
{
    // Logged as an error, like AddBaseExceptionError; only the journal tells them apart.
    LOG_AT(plog::error, "core::PlugInBase::AddBaseExceptionWarning", 244) << m_messagePrefix.toStdString() << fullText;
    if (m_journal)
        m_journal->WriteWarning(m_messagePrefix + QString::fromStdString(userText));
}

void PlugInBase::AddParseWarning(const QString& message)
{
    if (m_journal)
        m_journal->WriteWarning(m_messagePrefix + message);
}

// A user message containing "database is empty" is journaled as a warning and any other as an
// error; the full message is logged in both cases.
void PlugInBase::AddParserFailure(const cmn::BaseException& e)
{
    // An empty database is worth a warning only.
    if (e.GetUserMessage().find("database is empty") != std::string::npos)
        AddBaseExceptionWarning(e.GetFullMessage(), e.GetUserMessage());
    else
        AddBaseExceptionError(e.GetFullMessage(), e.GetUserMessage());
}

void PlugInBase::NotifyUser(const QString& text) const
{
    // The notice is always sent as not a warning; without a notifier nothing is shown.
    if (m_notifier)
        m_notifier->Notify(text, false);
}

QString PlugInBase::TranslateWithName(const char* text) const
{
    // The template is translated first, and then %1 is filled with the category name, which is not
    // translated here.
    return QCoreApplication::translate("cmn", text).arg(GetName());
}

}  // namespace core
