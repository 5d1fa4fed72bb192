// Compile-time checks of the host contract's interfaces: the host deletes and
// casts plug-in objects through them.

#include "contract/ICategoryPlugIn.h"
#include "contract/IParseStateSource.h"
#include "contract/IPlugInBase.h"
#include "contract/IUserNotifier.h"

#include <type_traits>

static_assert(std::is_base_of_v<core::IPlugInVersion, core::IPlugInBase>);
static_assert(!std::is_base_of_v<core::IPlugInBase, core::ICategoryPlugIn>);

template <typename Interface>
constexpr bool kIsInterface = std::is_abstract_v<Interface> && std::has_virtual_destructor_v<Interface>;

static_assert(kIsInterface<core::IPlugInVersion>);
static_assert(kIsInterface<core::IPlugInBase>);
static_assert(kIsInterface<core::ICategoryPlugIn>);
static_assert(kIsInterface<IUserNotifier>);
static_assert(kIsInterface<IParseStateSource>);
