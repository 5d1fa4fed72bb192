#include "bench/support/ModuleSurroundings.h"

#include "framework/PlugInVersion.h"
#include "logging/LogSetup.h"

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
