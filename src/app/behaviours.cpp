#include "app/behaviours.h"

#include "clips/register.h"
#include "platform/library.h"
#include "root/register.h"

namespace app {

void registerBehaviours(platform::Library& library) {
    root::registerBehaviours(library);
    clips::registerBehaviours(library);
}

}  // namespace app
