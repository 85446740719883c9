#include "root/register.h"

#include "platform/library.h"
#include "root/app_root.h"
#include "root/splash.h"

namespace root {

void registerBehaviours(platform::Library& library) {
    library.registerClass<AppRoot>("AppRoot");
    library.registerClass<Splash>("Symbol2_splash");
}

}  // namespace root
