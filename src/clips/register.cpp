#include "clips/register.h"

#include "platform/library.h"

namespace clips {

void registerBehaviours(platform::Library& library) { (void)library; }

}  // namespace clips
