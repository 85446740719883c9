/*
 * Sets up the open card menu from the stored era and menu, then carries a tapped card into the
 * belt or the fitted unit. Entering frame 1 chooses the logo page and card list and installs the
 * tap form for card items, while entering a legend page wires that page's items and buttons. A tap
 * under that form ends in selectAndPlayCard, which updates the root's riderMember, reloads the
 * belt through its holder and closes the panel last.
 */
#include "menus/menu_base.h"

#include "belts/belt_holder.h"
#include "menus/add_card.h"
#include "menus/list_slot.h"
#include "menus/logo_bar.h"
#include "menus/menu_panel.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace menus {

namespace {

// The legend pages' buttons: which page each sits on and where it leads.
struct PageButton {
    const char* page;
    const char* button;
    const char* target;
};
constexpr PageButton pageButtons[] = {
    {"legend", "nextLegendFinalButton", "legendFinal"},
    {"legendFinal", "prevLegendButton", "legend"},
    {"legendFinal", "nextOtherLegendButton", "legendOther"},
    {"legendOther", "prevLegendFinalButton", "legendFinal"},
};

// For these two menus selectAndPlayCard calls reloadCardOnUnit and skips the whole belt path.
bool isUnitMenu(const std::string& menu) { return menu == "ktouchmenu" || menu == "kamenrisermenu"; }

// A null parent, a parent that is no container and a child of another type give null, so lookups
// can be nested without checks in between.
template <class T = platform::Container>
T* named(const platform::DisplayObject* parent, std::string_view name) {
    auto* c = dynamic_cast<const platform::Container*>(parent);
    return c ? dynamic_cast<T*>(c->getChildByName(name)) : nullptr;
}

// On the legend screen a pick also arms the legend card icon's "remove" and shows the loaded card
// in the card holder of the riser on the legend driver: the holder is emptied and then shows the
// face (a card without a card clip leaves it on its second frame).
void showPickOnLegendScreen(root::AppRoot& root) {
    root.offerLegendCardRemoval();
    auto* unitHolder = named(root.areaIf<platform::Container>(root::AppRoot::Area::LegendDriver), "areaUnit");
    auto* riser = unitHolder ? unitHolder->getChildAt(0) : nullptr;
    if (auto* cardHolder = named<platform::Clip>(named(riser, "areaRiser"), "areaCard")) {
        cardHolder->gotoAndStop("none");
        cardHolder->gotoAndStop(2);
    }
}

}  // namespace

// What the menu base reaches by fixed names, in one place: its code and its fixedNames() read these.
struct MenuBase::Names {
    static constexpr std::string_view kLogoBar = "areaLogoSelect";
    static constexpr std::string_view kNone = "none", kOther = "other";
};

MenuBase::MenuBase(platform::ClipInit init, std::shared_ptr<const MenuTables> tables)
    : Clip(std::move(init)), tables_(std::move(tables)) {
    expectChild(Names::kLogoBar);
    expectChild("areaMenu");
    expectChild("legendPageButton");
    onFrame(1, [this] { enterSeriesMenu(); });
    for (const auto& [page, items] : tables_->legendPages) {
        for (const auto& item : items) expectChild(item.item);
        // The label is copied into the handler, which runs long after the loop's binding has
        // ended.
        onFrame(page, [this, page = page] { enterLegendPage(page); });
    }
    for (const auto& b : pageButtons) expectChild(b.button);
}

platform::FixedNames MenuBase::fixedNames() {
    return platform::FixedNames().child(Names::kLogoBar, {Names::kNone, Names::kOther});
}

LogoBar* MenuBase::logoBar() const { return dynamic_cast<LogoBar*>(getChildByName(Names::kLogoBar)); }
ListSlot* MenuBase::listSlot() const { return dynamic_cast<ListSlot*>(getChildByName("areaMenu")); }
MenuPanel& MenuBase::panel() const {
    auto* p = dynamic_cast<MenuPanel*>(parent());
    if (!p) throw platform::ChildNotFound(path() + ": the menu base is not in the card menu panel");
    return *p;
}

void MenuBase::enterSeriesMenu() {
    stop();
    selectionMenuIcon();
    installOwnAddCard();
    wirePageButton("legendPageButton", "legend");
}

// The panel keeps this form after the menu base is gone, so it holds a weak pointer: a plain
// `this` would dangle and a shared one would keep the closed base alive. shared_from_this also
// means this cannot run in the constructor.
void MenuBase::installOwnAddCard() {
    std::weak_ptr<MenuBase> self = std::static_pointer_cast<MenuBase>(shared_from_this());
    installAddCard(*this, [self](platform::DisplayObject& item, const std::string& card) {
        item.onTap([self, card](platform::PointerEvent&) {
            // The locked pointer keeps the base alive through the call, which closes the panel
            // that holds it.
            if (auto base = self.lock(); base && !base->dropped()) base->selectAndPlayCard(card);
        });
    });
}

void MenuBase::clearActiveSelectionMenuIcon() {
    auto* bar = logoBar();
    if (!bar) return;
    for (const auto& logo : tables_->era(root::appRoot(*this).riderMember.menuRideEra))
        if (auto* clip = dynamic_cast<platform::Clip*>(bar->getChildByName(logo.logo))) clip->gotoAndStop("none");
}

// With era "heisei" and menu "kamenrisermenu" the bar goes to page 1, then to "none", and the list
// is "kamenriser"; with era "other" the same menu leaves the bar on "other", because the era is
// tested before that menu.
void MenuBase::selectionMenuIcon() {
    const auto& r = root::appRoot(*this).riderMember;
    auto& bar = child<LogoBar>(Names::kLogoBar);
    // The old logos are darkened before the bar moves, while it still holds them; logos it does
    // not hold are skipped.
    clearActiveSelectionMenuIcon();
    int page = MenuTables::pageOfEra(r.menuRideEra);
    if (page != 0) {
        bar.gotoAndStop(page);
        for (const auto& logo : tables_->page(page))
            if (logo.menu == r.menuSelect) bar.child<platform::Clip>(logo.logo).gotoAndStop("active");
    }
    if (r.menuSelect == "ktouchmenu") bar.gotoAndStop(Names::kNone);
    else if (r.menuRideEra == "other") bar.gotoAndStop(Names::kOther);
    else if (r.menuSelect == "kamenrisermenu") bar.gotoAndStop(Names::kNone);
    child<ListSlot>("areaMenu").itemReload(r.menuSelect == "kamenrisermenu" ? "kamenriser" : r.menuSelect);
}

void MenuBase::selectAndPlayCard(const std::string& card) {
    auto& root = root::appRoot(*this);
    auto& r = root.riderMember;
    // Fetched before any stored state changes, so a base outside the panel throws with nothing
    // altered.
    MenuPanel& menuPanel = panel();
    if (isUnitMenu(r.menuSelect)) {
        if (auto* holder = belts::beltHolder(*this)) holder->reloadCardOnUnit(card);
        // The stored menu outlives this base; left on the unit menu, it would make
        // selectionMenuIcon load the unit's list again.
        r.menuSelect = "decade";
        if (auto* slot = listSlot()) slot->itemReload("none");
        menuPanel.gotoAndStop("none");
        return;
    }
    r.isHenshin = false;
    if (r.isFinish) {
        stage().stopAll();
        r.isFinish = false;
    }
    // The belt gets the name held in itemLeft after both calls, not the argument. When the lookup
    // returns false this block alone is skipped, and the steps below still run.
    if (root.findInArray(card, true)) {
        root.clearDataDecade();
        if (auto* holder = belts::beltHolder(*this)) holder->reloadCard(r.itemLeft.name);
    }
    // The legend pages have no list slot to empty.
    if (auto* slot = listSlot()) slot->itemReload("none");
    if (auto* holder = belts::beltHolder(*this)) holder->setMenuCardMode("remove");
    if (root.currentFrame() == 3) showPickOnLegendScreen(root);
    // Closing stays last: the menu base is placed only while the panel is open, and the steps
    // above reach the belt and root from this clip.
    menuPanel.gotoAndStop("none");
}

// No form is installed here, so addCard relies on one installed earlier. A page may match several
// buttons: "legendFinal" gets one to "legend" and one to "legendOther".
void MenuBase::enterLegendPage(const std::string& page) {
    for (const auto& item : tables_->legendPages.at(page)) addCard(child<platform::DisplayObject>(item.item), item.card);
    for (const auto& b : pageButtons)
        if (page == b.page) wirePageButton(b.button, b.target);
}

void MenuBase::wirePageButton(const std::string& button, const std::string& label) {
    child<platform::DisplayObject>(button).onTap([this, label](platform::PointerEvent&) { gotoAndStop(label); });
}

}  // namespace menus
