#pragma once

#include "contract/IPlugInVersion.h"

#include <QString>
#include <QtGlobal>
#include <QtPlugin>

#include <functional>
#include <string>

class IParseStateSource;
class IUserNotifier;

namespace plog {
class IAppender;
}

namespace core {

class ICategoryPlugIn;

// What the host calls on a category plug-in. The order of the operations is
// part of the binary contract with the host: never reorder them.
class IPlugInBase : public IPlugInVersion {
public:
    // A host function the plug-in keeps for the host; the module never calls it.
    using Callback = std::function<void()>;

    // The manifest of the download to work on.
    virtual void SetDataPath(const QString& path) = 0;
    virtual void ResetDataPath() = 0;
    // Parses when the data changed; failures become log lines, journal entries and notices.
    virtual void RunParse() = 0;
    virtual bool SupportsFeature(qint32 feature) const = 0;
    virtual QString GetShortcut() const = 0;
    // Null when the plug-in has no parser for the current data.
    virtual ICategoryPlugIn* GetCategoryPlugIn() = 0;
    virtual void CreateView() = 0;
    // The host's log appender, or null for the module's own log file.
    virtual void InitLog(plog::IAppender* appender) = 0;
    // Tells the current view to shut down and forgets it; call from a thread other than the view's.
    virtual void ShutdownView() = 0;
    virtual bool IsActionEnabled(qint32 action) const = 0;
    virtual QString GetName() const = 0;
    // The category size of another download, leaving the plug-in on its own data.
    virtual qint64 GetDataSizeForPath(const QString& path) = 0;
    virtual void SetParseStateSource(IParseStateSource* source) = 0;
    // Folder for temporary files; empty selects the default folder.
    virtual void SetTempPath(const std::wstring& path) = 0;
    virtual void SetFeatureMode(qint32 mode) = 0;
    virtual void SetCallback(Callback callback) = 0;
    virtual void SetNotifier(IUserNotifier* notifier) = 0;
};

}  // namespace core

Q_DECLARE_INTERFACE(core::IPlugInBase, "orb.core.IPlugInBase")
