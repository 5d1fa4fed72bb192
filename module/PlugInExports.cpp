// The module's entry points: what the host's plug-in loader finds in the
// library besides the plug-in object's interfaces.

#include "module/UserInfoPlugIn.h"
#include "ui/UserInfoWidget.h"

#include <QPointer>

namespace {

// Qt's plug-in metadata, read by the loader from the file before the library
// is loaded.
// clang-format off
__attribute__((section(".qtmetadata"), used)) const unsigned char kMetaData[] = {
    'Q', 'T', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A', ' ', '!',
    0,     // metadata format
    5, 12, // Qt 5.12
    0,     // release build
    0xbf,  // a CBOR map of indefinite length:
    0x02,  // the interface identity, a text of 23 bytes
    0x77, 'o', 'r', 'b', '.', 'c', 'o', 'r', 'e', '.', 'I', 'P', 'l', 'u', 'g', 'I', 'n', 'V', 'e', 'r', 's', 'i', 'o', 'n',
    0x03,  // the class name, a text of 14 bytes
    0x6e, 'U', 's', 'e', 'r', 'I', 'n', 'f', 'o', 'P', 'l', 'u', 'g', 'I', 'n',
    0xff,  // end of the map
};
// clang-format on

}  // namespace

// The one plug-in object of the process while it lives; a new one once the
// host deleted it.
extern "C" Q_DECL_EXPORT QObject* qt_plugin_instance()
{
    static QPointer<QObject> instance;
    if (!instance)
        instance = new google::userinfo::UserInfoPlugIn;
    return instance;
}

extern "C" Q_DECL_EXPORT const char* qt_plugin_query_metadata()
{
    return reinterpret_cast<const char*>(kMetaData);
}

// A view of the presenter's profile for the host, without parent; the caller owns it.
extern "C" Q_DECL_EXPORT userinfo::ui::UserInfoWidget* CreateUserInfoViewPtr(userinfo::IUserInfoPresenter* presenter)
{
    return userinfo::UserInfoPlugInBase::CreateUserInfoView(presenter);
}
