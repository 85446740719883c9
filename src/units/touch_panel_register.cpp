#include "platform/library.h"
#include "root/app_root.h"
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
    for (const PanelStyle& style : PanelStyle::panels()) {
        platform::FixedNames names;
        root::addCommonSounds(names, style.sounds());
        for (const CrestRow& crest : style.row) names.child(crest.crest, {"none", "active"});
        if (style.outside) names.child(style.outside->crest, {"none", "active"});
        library.registerBehaviour(style.className, [&style](platform::ClipInit init) {
            return std::make_shared<LedTouchPanel>(std::move(init), style);
        }, std::move(names));
    }
}

}  // namespace units
