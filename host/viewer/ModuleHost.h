#pragma once

#include "contract/IParseReadout.h"
#include "contract/IProfileRecord.h"
#include "contract/IProfileSources.h"

#include <QPluginLoader>
#include <QPointer>
#include <QString>

#include <optional>

class IUserNotifier;
class QWidget;

namespace core {
class ICategoryPlugIn;
class IPlugInBase;
}  // namespace core

namespace exportReport {
class IExport;
class IExportButtonFormat;
class IReport;
}  // namespace exportReport

namespace viewer {

// The User Info module as the host sees it: loaded with Qt's plug-in loader
// from beside the program, its interfaces found by identity, its log set up
// before anything else. Parsing runs on a worker thread, everything else on
// the GUI thread.
class ModuleHost {
public:
    // The module file beside the program.
    static QString DefaultModulePath();

    explicit ModuleHost(IUserNotifier* notifier);
    // Shuts the view down and deletes the plug-in object.
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // False with ErrorString() when the module cannot be used.
    bool Load(const QString& modulePath = DefaultModulePath());
    QString ErrorString() const { return m_error; }

    // Parses the download; runs on a worker thread, never beside another
    // call of this object. The module reports a failed parse to the journal
    // and then passes the exception on: its text is returned, else empty.
    QString Parse(const QString& manifestPath);
    // The category of the parsed download, null when it holds nothing the module reads.
    core::ICategoryPlugIn* Category() const;
    // Whether the last parse gave a profile.
    bool HasProfile() const;

    // A new view of the parsed profile, owned by the caller; the previous
    // view is shut down first. Null without a profile.
    QWidget* CreateView();
    // Tells the current view to shut down, from a worker thread as the module expects.
    void ShutdownView();

    QString ModuleVersion() const;
    QString CategoryName() const;
    exportReport::IExport* Exporter() const { return m_export; }
    exportReport::IReport* Reporter() const { return m_report; }
    exportReport::IExportButtonFormat* ButtonFormat() const { return m_buttonFormat; }
    // What the last parse read; none from a module that does not tell.
    std::optional<core::ParseReadout> Readout() const;
    // The profile of the last parse, field by field; none from a module that
    // does not tell.
    std::optional<core::ProfileRecord> Record() const;
    // Where the last parse's rows come from and what of the document they
    // leave out; none from a module that does not tell.
    std::optional<core::ProfileSources> Sources() const;

private:
    QPluginLoader m_loader;
    QPointer<QObject> m_object;
    IUserNotifier* m_notifier;
    core::IPlugInBase* m_plugIn = nullptr;
    exportReport::IExport* m_export = nullptr;
    exportReport::IReport* m_report = nullptr;
    exportReport::IExportButtonFormat* m_buttonFormat = nullptr;
    // Null for a module that does not tell.
    core::IParseReadout* m_readout = nullptr;
    core::IProfileRecord* m_record = nullptr;
    core::IProfileSources* m_sources = nullptr;
    bool m_viewOut = false;
    QString m_error;
};

}  // namespace viewer
