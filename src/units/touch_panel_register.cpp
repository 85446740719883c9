#include "units/register.h"

namespace units {

void registerTouchPanelUnits(platform::Library&) {}

}  // namespace units
