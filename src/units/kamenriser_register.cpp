#include "belts/card_slot_clip.h"
#include "platform/library.h"
#include "units/kamenriser_unit.h"
#include "units/kamenriser_unit_body.h"
#include "units/register.h"

namespace units {

void registerKamenriserUnit(platform::Library& library) {
    library.registerClass<KamenriserUnit>("unit_kamenriser");
    library.registerClass<KamenriserUnitBody>("kamenriserunit_area");
    // The body's card slot has no run of its own: the card it shows stays on its still.
    library.registerClass<belts::CardSlotClip>("Symbol248_kamenriser");
}

}  // namespace units
