/*
 * Loads a category module with QPluginLoader, checks the IID in its metadata before creating the
 * plug-in object, then finds each interface on that object by its Qt identity. Load must succeed
 * before the other calls. Finding the four required interfaces is what leaves m_plugIn set, and
 * most methods check m_plugIn or the optional interface pointers before using them. Parse turns
 * any std::exception from the module into returned text. CreateView and ShutdownView share
 * m_viewOut, so a handed-out view is shut down before the next one is made and again on
 * destruction.
 */
#include "host/viewer/ModuleHost.h"

#include "contract/CategoryViewBase.h"
#include "contract/ICategoryPlugIn.h"
#include "contract/IExport.h"
#include "contract/IExportButtonFormat.h"
#include "contract/IPlugInBase.h"
#include "contract/IReport.h"
#include "host/viewer/WorkerThread.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace viewer {
namespace {

constexpr char kInterface[] = "orb.core.IPlugInVersion";

// qt_metacast gives the object's pointer for the interface named by identity, or null when the
// object does not declare it; the static_cast restores the type. The object must not be null.
template <typename Interface> Interface* Cast(QObject* object, const char* identity)
{
    return static_cast<Interface*>(object->qt_metacast(identity));
}

}  // namespace

QString ModuleHost::DefaultModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/UserInfoPlugIn.so");
}

ModuleHost::ModuleHost(IUserNotifier* notifier)
    : m_notifier(notifier)
{
}

ModuleHost::~ModuleHost()
{
    // m_plugIn is only set after a Load that found every required interface, so only then is the
    // view shut down and the object deleted.
    if (m_plugIn) {
        ShutdownView();
        delete m_object.data();
    }
}

bool ModuleHost::Load(const QString& modulePath)
{
    m_loader.setFileName(modulePath);
    // The metadata is read without creating the plug-in object, so a wrong file is turned away
    // before any of its code runs.
    const QString iid = m_loader.metaData().value(QStringLiteral("IID")).toString();
    if (iid != QLatin1String(kInterface)) {
        // Empty metadata means the file could not be read as a plug-in, and the loader's error
        // explains why; otherwise it is a plug-in for another interface.
        m_error = m_loader.metaData().isEmpty()
            ? QStringLiteral("Cannot load the module %1: %2").arg(modulePath, m_loader.errorString())
            : QStringLiteral("%1 is not a category module (interface \"%2\")").arg(modulePath, iid);
        return false;
    }
    // instance() loads the library and creates its root object, or returns null with errorString()
    // set.
    m_object = m_loader.instance();
    if (!m_object) {
        m_error = QStringLiteral("Cannot load the module %1: %2").arg(modulePath, m_loader.errorString());
        return false;
    }
    m_plugIn = Cast<core::IPlugInBase>(m_object, "orb.core.IPlugInBase");
    m_export = Cast<exportReport::IExport>(m_object, "exportReport.IExport");
    m_report = Cast<exportReport::IReport>(m_object, "exportReport.IReport");
    m_buttonFormat = Cast<exportReport::IExportButtonFormat>(m_object, "exportReport.IExportButtonFormat");
    m_readout = Cast<core::IParseReadout>(m_object, "orb.core.IParseReadout");
    m_record = Cast<core::IProfileRecord>(m_object, "orb.core.IProfileRecord");
    m_sources = Cast<core::IProfileSources>(m_object, "orb.core.IProfileSources");
    // Readout, record and sources are optional and stay null when absent. Clearing m_plugIn makes
    // Category, ModuleVersion and the destructor treat the module as not loaded.
    if (!m_plugIn || !m_export || !m_report || !m_buttonFormat) {
        m_error = QStringLiteral("The module %1 lacks an interface the viewer needs").arg(modulePath);
        m_plugIn = nullptr;
        return false;
    }
    // Before anything is logged: the module keeps its own log file.
    m_plugIn->InitLog(nullptr);
    m_plugIn->SetNotifier(m_notifier);
    return true;
}

QString ModuleHost::Parse(const QString& manifestPath)
{
    try {
        m_plugIn->SetDataPath(manifestPath);
        m_plugIn->RunParse();
        return {};
    } catch (const std::exception& e) {
        // An empty return means success, so a module exception with empty text is reported as
        // success.
        return QString::fromUtf8(e.what());
    }
}

core::ICategoryPlugIn* ModuleHost::Category() const
{
    return m_plugIn ? m_plugIn->GetCategoryPlugIn() : nullptr;
}

bool ModuleHost::HasProfile() const
{
    core::ICategoryPlugIn* category = Category();
    // A profile needs both a category and at least one data entry in it.
    return category && category->GetCategoryDataSize() > 0;
}

std::optional<core::ParseReadout> ModuleHost::Readout() const
{
    if (!m_readout)
        return std::nullopt;
    return m_readout->GetParseReadout();
}

std::optional<core::ProfileRecord> ModuleHost::Record() const
{
    if (!m_record)
        return std::nullopt;
    return m_record->GetProfileRecord();
}

std::optional<core::ProfileSources> ModuleHost::Sources() const
{
    if (!m_sources)
        return std::nullopt;
    return m_sources->GetProfileSources();
}

QWidget* ModuleHost::CreateView()
{
    core::ICategoryPlugIn* category = Category();
    // HasProfile also checks that the category is not null, so the category->TakeView() call below
    // does not dereference null.
    if (!HasProfile())
        return nullptr;
    ShutdownView();
    m_plugIn->CreateView();
    QWidget* view = category->TakeView();
    // Recorded so that ShutdownView only calls the module when a view was actually handed out.
    m_viewOut = view != nullptr;
    return view;
}

void ModuleHost::ShutdownView()
{
    if (!m_viewOut)
        return;
    // Only the interface pointer is captured, and the call waits for the worker, so the view is
    // down before this returns.
    core::IPlugInBase* plugIn = m_plugIn;
    RunOnWorkerAndWait([plugIn] { plugIn->ShutdownView(); });
    m_viewOut = false;
}

QString ModuleHost::ModuleVersion() const
{
    if (!m_plugIn)
        return {};
    const PlugInVersion& version = m_plugIn->GetVersion();
    return QStringLiteral("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.build).arg(version.revision);
}

QString ModuleHost::CategoryName() const
{
    core::ICategoryPlugIn* category = Category();
    return category ? category->GetName() : QString();
}

}  // namespace viewer
