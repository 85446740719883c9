/*
 * Hands one library to both unit registrars, touch panels first.
 */
#include "units/register.h"

namespace units {

void registerBehaviours(platform::Library& library) {
    registerTouchPanelUnits(library);
    registerKamenriserUnit(library);
}

}  // namespace units
