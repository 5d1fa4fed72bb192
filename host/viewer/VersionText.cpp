/*
 * Builds the --version text: the viewer's version, then the module loaded with a notifier that
 * lives only for this call, with its version and path, or the load error.
 */
#include "host/viewer/VersionText.h"

#include "host/viewer/ModuleHost.h"
#include "host/viewer/UserNotifier.h"

namespace viewer {

QString VersionText()
{
    UserNotifier notifier;
    ModuleHost module(&notifier);
    const QString moduleLine = module.Load()
        ? QStringLiteral("User Info module %1 (%2)").arg(module.ModuleVersion(), ModuleHost::DefaultModulePath())
        : QStringLiteral("User Info module: not loaded: %1").arg(module.ErrorString());
    return QStringLiteral("userinfo-viewer %1\n%2\n").arg(QStringLiteral(USERINFO_VIEWER_VERSION), moduleLine);
}

}  // namespace viewer
