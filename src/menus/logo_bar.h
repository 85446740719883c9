#pragma once
// The logo bar menuItemSelect_logo (the menu base's areaLogoSelect): page 1 (era "heisei") and
// page 2 ("heisei2") with eleven series logos each, page 3 ("other") with the four finish groups,
// and "none", the bar hidden. A logo tap lights the logo, stores its menu name and has the list
// slot show that list; the next and back buttons move between pages 1 and 2 and store the era.
// Every page's logos and buttons are made anew each time the page is entered.
#include <memory>
#include <string>
#include <vector>

#include "menus/menu_tables.h"
#include "platform/clip.h"

namespace menus {

class MenuBase;

class LogoBar : public platform::Clip {
public:
    LogoBar(platform::ClipInit init, std::shared_ptr<const MenuTables> tables);

    // One logo of a page table and its menu name.
    struct PageItem {
        std::weak_ptr<platform::Clip> clip;
        std::string name;
    };
    // The page tables, built each time their page is entered.
    std::vector<PageItem> menuItems, menuItems2, menuItems3;
    // The menu base, taken on entering page 1, 2 and 3.
    MenuBase* menuList = nullptr;
    MenuBase* menuList2 = nullptr;
    MenuBase* menuList3 = nullptr;

    // The logo taps of pages 1, 2 and 3.
    void handleMenuClick(platform::Clip& clip, const std::string& name);
    void handleMenuClick2(platform::Clip& clip, const std::string& name);
    void handleMenuClick3(platform::Clip& clip, const std::string& name);
    // Every logo of page 1, 2 or 3 goes dark.
    void clearActiveSelectionMenuIcon();
    void clearActiveSelectionMenuIcon2();
    void clearActiveSelectionMenuIcon3();

    // The belts on which page 1 hides its next button.
    [[nodiscard]] static bool hidesNextButton(const std::string& belt);

private:
    using Click = void (LogoBar::*)(platform::Clip&, const std::string&);

    void enterPage1();
    void enterPage2();
    void enterPage3();
    [[nodiscard]] MenuBase* parentMenu() const;
    std::vector<PageItem> buildPage(int page, Click click);
    // The rest of a logo tap, once the page is dark.
    void lightLogo(platform::Clip& clip, MenuBase* menu, const std::string& name);
    static void darken(const std::vector<PageItem>& items);
    void nextTapped();
    void prevTapped();

    std::shared_ptr<const MenuTables> tables_;
};

}  // namespace menus
