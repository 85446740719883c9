/*
 * Binds class names to the C++ classes behind the touch-panel units. Three unit names share one
 * class, the two LED holders differ in the prefix their factory passes, and the panels are
 * registered from the style table.
 */
#include "platform/library.h"
#include "units/ktouch_unit.h"
#include "units/led_panel.h"
#include "units/register.h"

namespace units {

void registerTouchPanelUnits(platform::Library& library) {
    for (const char* unit : {"unit_ktouch", "unit_ktouch21", "unit_ktouchdiend"}) library.registerClass<KtouchUnitClip>(unit);
    library.registerClass<KtouchUnitBody>("ktouch21unit_area");
    library.registerClass<KtouchCardSlot>("Symbol248_ktouch");
    library.registerBehaviour("areaLedKtouch", [](platform::ClipInit init) {
        return std::make_shared<LedHolder>(std::move(init), LedHolder::kPanelPrefix);
    });
    library.registerBehaviour("ledanimationMC", [](platform::ClipInit init) {
        return std::make_shared<LedHolder>(std::move(init), LedHolder::kLedPrefix);
    });
    // The factory keeps a reference, not a copy, so the style must outlive this loop.
    for (const PanelStyle& style : PanelStyle::panels())
        library.registerBehaviour(style.className, [&style](platform::ClipInit init) {
            return std::make_shared<LedTouchPanel>(std::move(init), style);
        }, LedTouchPanel::fixedNames(style));
}

}  // namespace units
