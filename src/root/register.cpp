#include "root/register.h"

#include "platform/library.h"
#include "root/app_root.h"

namespace root {

void registerBehaviours(platform::Library& library) { library.registerClass<AppRoot>("AppRoot"); }

}  // namespace root
