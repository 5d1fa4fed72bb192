#pragma once

#include "contract/IPlugInBase.h"
#include "module/UserInfoPlugInBase.h"

namespace google::userinfo {

// The "User Info" category of a downloaded Google account: the one object the
// module's plug-in entry point makes. It reads the profile through the
// manifest of an ".xml" download that is not a Drive snapshot.
class UserInfoPlugIn : public ::userinfo::UserInfoPlugInBase {
    Q_OBJECT
    Q_INTERFACES(core::IPlugInVersion core::IPlugInBase exportReport::IReport exportReport::IExport
            exportReport::IExportButtonFormat core::IParseReadout core::IProfileRecord core::IProfileSources)

protected:
    void CreateParserRegistry() override;
};

}  // namespace google::userinfo
