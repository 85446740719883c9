/*
 * Ties the library's symbol names to the menu classes that drive them. Classes that need the menu
 * tables get a factory holding a shared MenuTableSource, unit icons get one that fixes their
 * family, and the rest are registered directly by type. The names must match the library's data.
 */
#include "menus/register.h"

#include "menus/belt_icon.h"
#include "menus/card_icon.h"
#include "menus/card_list.h"
#include "menus/item_chooser.h"
#include "menus/kamenriser_card_icon.h"
#include "menus/legend_card_icon.h"
#include "menus/list_slot.h"
#include "menus/logo_bar.h"
#include "menus/menu_base.h"
#include "menus/menu_panel.h"
#include "menus/menu_tables.h"
#include "menus/notice.h"
#include "menus/notice_icon.h"
#include "menus/unit_icon.h"
#include "menus/weapon_icon.h"
#include "platform/library.h"

namespace menus {

namespace {

// A behaviour that reads the menu tables: they are loaded once for the library they come with.
template <class T>
void registerWithTables(platform::Library& library, const std::string& name, std::shared_ptr<MenuTableSource> source) {
    platform::FixedNames names;
    // A class without a static fixedNames() is registered with an empty set, so the template
    // serves both kinds.
    if constexpr (requires { T::fixedNames(); }) names = T::fixedNames();
    // Each factory holds a share of the source, which keeps the cache alive after
    // registerBehaviours returns. Tables are loaded when a clip is made, not at registration.
    library.registerBehaviour(name, [source](platform::ClipInit init) {
        // Read in its own statement because init is moved from on the next line, and argument
        // evaluation order is not fixed.
        auto tables = source->forDataFile(init.cls->file);
        return std::make_shared<T>(std::move(init), std::move(tables));
    }, names);
}

void registerUnitIcon(platform::Library& library, const std::string& name, UnitIcon::Family family) {
    library.registerBehaviour(name, [family](platform::ClipInit init) {
        return std::make_shared<UnitIcon>(std::move(init), family);
    });
}

}  // namespace

void registerBehaviours(platform::Library& library) {
    // One source for the three registrations below, so their clips share one copy of the tables
    // per folder.
    auto tables = std::make_shared<MenuTableSource>();
    library.registerClass<MenuPanel>("areaMenuList_list");
    registerWithTables<MenuBase>(library, "Symbol16", tables);
    registerWithTables<LogoBar>(library, "menuItemSelect_logo", tables);
    library.registerClass<ListSlot>("areaMenuList");
    // Every card list names this behaviour in its data.
    registerWithTables<CardList>(library, "menuchild", tables);
    library.registerClass<ItemChooser>("Symbol39_select");
    library.registerClass<CardIcon>("menuIconSelect_card");
    // Both names build the same class; the family passed here decides how a unit is taken off.
    registerUnitIcon(library, "menuIconSelect_unit", UnitIcon::Family::Decade);
    registerUnitIcon(library, "menuIconSelect_unitdiend", UnitIcon::Family::Diend);
    library.registerClass<BeltIcon>("menuIconSelect_belt");
    library.registerClass<NoticeIcon>("menuIconSelect_noti");
    library.registerClass<WeaponIcon>("menuIconSelect_weapon");
    library.registerClass<KamenriserCardIcon>("menuIconSelect_cardkamenriser");
    library.registerClass<LegendCardIcon>("menuIconSelect_card_legend");
    library.registerClass<Notice>("Symbol147");
}

}  // namespace menus
