#include "behaviours.h"

#include "platform/library.h"

namespace app {

void registerBehaviours(platform::Library& library) { (void)library; }

}  // namespace app
