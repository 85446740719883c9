/*
 * Ties the root's classes to the library names they are made under.
 */
#include "root/register.h"

#include "platform/library.h"
#include "root/app_root.h"
#include "root/splash.h"

namespace root {

void registerBehaviours(platform::Library& library) {
    auto tables = std::make_shared<RootTableSource>();
    library.registerBehaviour("AppRoot", [tables, &library](platform::ClipInit init) {
        // This must come before init is moved from, because it reads the data file's path through
        // init.cls.
        auto source = tables->forDataFile(init.cls->file, library);
        return std::make_shared<AppRoot>(std::move(init), std::move(source));
    }, AppRoot::fixedNames());
    library.registerClass<Splash>("Symbol2_splash");
}

}  // namespace root
