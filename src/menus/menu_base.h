#pragma once
// The menu base Symbol16 (the open panel's menuBase). Frame 1 is the series menu, with the logo
// bar areaLogoSelect, the list slot areaMenu and the button to the legend pages; frames "legend",
// "legendFinal" and "legendOther" are the legend pages with card items of their own. It stays on
// whatever frame it is sent to; only buttons move it, and nothing leads back to the series menu.
#include <memory>
#include <string>

#include "menus/menu_tables.h"
#include "platform/clip.h"

namespace menus {

class ListSlot;
class LogoBar;
class MenuPanel;

class MenuBase : public platform::Clip {
public:
    MenuBase(platform::ClipInit init, std::shared_ptr<const MenuTables> tables);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // Carries a picked card into the belt, or for the two unit menus to the fitted unit, then
    // empties the list slot and closes the panel. On the legend screen it also arms the legend
    // card icon's "remove" and shows the card in the riser's card holder.
    void selectAndPlayCard(const std::string& card);
    // The opening step: chooses the logo page, the lit logo and the card list from the stored
    // era and menu.
    void selectionMenuIcon();
    // The logos of the stored era's page that the logo bar holds go dark.
    void clearActiveSelectionMenuIcon();

    // On the series menu only; null on the legend pages.
    [[nodiscard]] LogoBar* logoBar() const;
    [[nodiscard]] ListSlot* listSlot() const;

private:
    struct Names;
    void enterSeriesMenu();
    void enterLegendPage(const std::string& page);
    void wirePageButton(const std::string& button, const std::string& label);
    void installOwnAddCard();
    [[nodiscard]] MenuPanel& panel() const;

    std::shared_ptr<const MenuTables> tables_;
};

}  // namespace menus
