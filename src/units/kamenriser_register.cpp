#include "units/register.h"

namespace units {

void registerKamenriserUnit(platform::Library&) {}

}  // namespace units
