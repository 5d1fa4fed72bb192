/*
 * Ensure builds one static instance; the members make the temporary home before the Qt
 * application, and the constructor then starts logging.
 */
#include "bench/support/ModuleSurroundings.h"

#include "contract/PlugInVersion.h"
#include "framework/ModuleLog.h"

namespace bench {

void ModuleSurroundings::Ensure()
{
    static const ModuleSurroundings surroundings;
}

ModuleSurroundings::ModuleSurroundings()
    : m_application(m_argc, m_argv)
{
    orb::cmn::utils::InitLogging(kPlugInVersion, "User Info", nullptr);
}

}  // namespace bench
