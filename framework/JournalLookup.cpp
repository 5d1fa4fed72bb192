#include "framework/JournalLookup.h"

#include "contract/IJournal.h"
#include "contract/IJournalPlugInBase.h"
#include "logging/Log.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace core {
namespace {

// The file name suffix of shared libraries on this platform.
constexpr char kLibrarySuffix[] = ".so";

}  // namespace

IJournal* GetJournalPlugIn()
{
    // Without an application object there is no application folder to look in.
    if (!QCoreApplication::instance())
        return nullptr;
    // The loader is not kept: the library stays loaded for the life of the process.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/Plugins/JournalPlugIn" + kLibrarySuffix);
    auto* plugIn = qobject_cast<IJournalPlugInBase*>(loader.instance());
    if (!plugIn)
        return nullptr;
    IJournal* journal = plugIn->GetJournal();
    if (!journal || !journal->IsReady())
        return nullptr;
    LOG_AT(plog::info, "core::GetJournalPlugIn", 62) << "Journal plugin is loaded successfully.";
    return journal;
}

}  // namespace core
