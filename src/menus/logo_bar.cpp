/*
 * Builds a table of logos for the page entered and gives each logo a tap handler. Pages 1, 2 and 3
 * follow the same path, each with its own table, menu base pointer and click method: a tap darkens
 * that page's logos, lights the tapped one, stores its name as menuSelect and asks the list slot
 * for the list. The era is stored by entering page 1 and by the next and back buttons.
 */
#include "menus/logo_bar.h"

#include "menus/list_slot.h"
#include "menus/menu_base.h"
#include "root/app_root.h"

namespace menus {

LogoBar::LogoBar(platform::ClipInit init, std::shared_ptr<const MenuTables> tables)
    : Clip(std::move(init)), tables_(std::move(tables)) {
    for (const auto& logo : tables_->logos) expectChild(logo.logo);
    expectChild("nextButton");
    expectChild("prevButton");
    onFrame(1, [this] { enterPage1(); });
    onFrame(2, [this] { enterPage2(); });
    onFrame("other", [this] { enterPage3(); });
}

// An exact match on the belt name: "decade09" hides the button, "decade" does not.
bool LogoBar::hidesNextButton(const std::string& belt) {
    return belt == "diend09" || belt == "decade09" || belt == "darkdecade";
}

MenuBase* LogoBar::parentMenu() const { return dynamic_cast<MenuBase*>(parent()); }

// The click method is passed in so that a tap darkens the table of its own page. The table holds
// the clips weakly, so it does not keep a page's logos alive after the page is left.
std::vector<LogoBar::PageItem> LogoBar::buildPage(int page, Click click) {
    std::vector<PageItem> items;
    for (const auto& logo : tables_->page(page)) {
        auto& clip = child<platform::Clip>(logo.logo);
        items.push_back({std::static_pointer_cast<platform::Clip>(clip.shared_from_this()), logo.menu});
        // The menu name is copied into the handler, while the clip is held by reference, since the
        // handler belongs to that clip.
        clip.onTap([this, &clip, click, name = logo.menu](platform::PointerEvent&) { (this->*click)(clip, name); });
    }
    return items;
}

void LogoBar::enterPage1() {
    stop();
    menuList = parentMenu();
    root::appRoot(*this).riderMember.menuRideEra = "heisei";
    menuItems = buildPage(1, &LogoBar::handleMenuClick);
    auto& next = child<platform::DisplayObject>("nextButton");
    next.onTap([this](platform::PointerEvent&) { nextTapped(); });
    // Set both ways on each entry, so the button follows the belt stored at that moment.
    next.visible = !hidesNextButton(root::appRoot(*this).riderMember.henshinBelt);
}

// Leaves the era alone: nextTapped has stored "heisei2" before jumping here.
void LogoBar::enterPage2() {
    menuList2 = parentMenu();
    menuItems2 = buildPage(2, &LogoBar::handleMenuClick2);
    child<platform::DisplayObject>("prevButton").onTap([this](platform::PointerEvent&) { prevTapped(); });
}

void LogoBar::enterPage3() {
    menuList3 = parentMenu();
    menuItems3 = buildPage(3, &LogoBar::handleMenuClick3);
}

void LogoBar::nextTapped() {
    root::appRoot(*this).riderMember.menuRideEra = "heisei2";
    gotoAndStop(2);
}

void LogoBar::prevTapped() {
    root::appRoot(*this).riderMember.menuRideEra = "heisei";
    gotoAndStop(1);
}

void LogoBar::darken(const std::vector<PageItem>& items) {
    // Logos that no longer exist are skipped.
    for (const auto& item : items)
        if (auto clip = item.clip.lock()) clip->gotoAndStop("none");
}

void LogoBar::clearActiveSelectionMenuIcon() { darken(menuItems); }
void LogoBar::clearActiveSelectionMenuIcon2() { darken(menuItems2); }
void LogoBar::clearActiveSelectionMenuIcon3() { darken(menuItems3); }

void LogoBar::lightLogo(platform::Clip& clip, MenuBase* menu, const std::string& name) {
    clip.gotoAndStop("active");
    root::appRoot(*this).riderMember.menuSelect = name;
    if (!menu) throw platform::ChildNotFound(path() + ": the logo bar has no menu base");
    // The slot swaps the list after its 50 ms delay, so the logo lights first. With quick taps on
    // two logos both lists are requested in order, and the second one stays.
    menu->child<ListSlot>("areaMenu").itemReload(name);
}

// Darkening comes first because the tapped logo is in the same table; the other way round, it
// would go dark again at once.
void LogoBar::handleMenuClick(platform::Clip& clip, const std::string& name) {
    clearActiveSelectionMenuIcon();
    lightLogo(clip, menuList, name);
}
void LogoBar::handleMenuClick2(platform::Clip& clip, const std::string& name) {
    clearActiveSelectionMenuIcon2();
    lightLogo(clip, menuList2, name);
}
void LogoBar::handleMenuClick3(platform::Clip& clip, const std::string& name) {
    clearActiveSelectionMenuIcon3();
    lightLogo(clip, menuList3, name);
}

}  // namespace menus
