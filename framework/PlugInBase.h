#pragma once

#include "contract/ICategoryPlugIn.h"
#include "contract/IPlugInBase.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <QString>

#include <exception>
#include <mutex>
#include <string>

class IJournal;

namespace cmn {
class BaseException;
}

namespace core {

// Common base of category plug-ins. Decides when the data must be parsed
// again (new path or file time, an incomplete last run, an empty record), runs
// the parse with its start and end messages, and turns every failure of
// parsing, size computation or view building into log lines, journal entries
// and, for some failures, a notice to the user.
class PlugInBase : public IPlugInBase, public ICategoryPlugIn {
public:
    // Looks up the host's journal.
    explicit PlugInBase(const PlugInVersion& version);

    // The category's display name, on both sides.
    QString GetName() const override = 0;
    const PlugInVersion& GetVersion() const override;
    // Records the path and its file time; the derived plug-in is told when either changed.
    void SetDataPath(const QString& path) override;
    void ResetDataPath() override;
    void RunParse() override;
    bool SupportsFeature(qint32 feature) const override;
    ICategoryPlugIn* GetCategoryPlugIn() override;
    void CreateView() override;
    void InitLog(plog::IAppender* appender) override;
    bool IsActionEnabled(qint32 action) const override;
    qint64 GetDataSizeForPath(const QString& path) override;
    void SetParseStateSource(IParseStateSource* source) override;
    void SetTempPath(const std::wstring& path) override;
    void SetFeatureMode(qint32 mode) override;
    void SetCallback(Callback callback) override;
    void SetNotifier(IUserNotifier* notifier) override;

protected:
    // The path (or its file) changed: drop the data and prepare a parser for `path`.
    virtual void OnDataPathChanged(const QString& path) = 0;
    // Parses the data of `path` into the record.
    virtual void DoParse(const QString& path) = 0;
    virtual void DoCreateView() = 0;
    // The view of a category without data; may build none.
    virtual void DoCreateEmptyView() = 0;
    virtual bool HasParser() const = 0;
    // Whether the record holds no parsed data.
    virtual bool IsEmpty() const = 0;

    // Whether the record belongs to the recorded path and file time.
    bool IsParsed() const { return m_parsed; }

    // Messages: a log line and, when there is a journal, an entry that begins
    // with the prefix of the running parse.
    void AddInfo(const QString& message);
    void AddExceptionError(const QString& message, const std::exception& e);
    void AddBaseExceptionError(const std::string& fullText, const std::string& userText);
    void AddBaseExceptionWarning(const std::string& fullText, const std::string& userText);
    // A warning of the parser, which has logged it: the journal entry only.
    void AddParseWarning(const QString& message);

private:
    void PerformParse();
    bool NeedsParse();
    // A parser's failure: a warning when the database is empty, else an error.
    void AddParserFailure(const cmn::BaseException& e);
    void NotifyUser(const QString& text) const;
    // A user text translated in the context "cmn", with the category name for %1.
    QString TranslateWithName(const char* text) const;

    QString m_path;
    bool m_parsed = false;
    IJournal* const m_journal;
    IUserNotifier* m_notifier = nullptr;
    QString m_messagePrefix;
    const PlugInVersion m_version;
    // A standard mutex, whose ordering ThreadSanitizer follows.
    std::mutex m_mutex;
    IParseStateSource* m_parseStateSource = nullptr;
    boost::posix_time::ptime m_modificationTime;
    bool m_incomplete = false;
    Callback m_callback;
};

}  // namespace core
