/*
 * Checks a list's class name and items against the shared tables when the clip is built, then
 * binds the items to their cards on frame 1. Binding goes through addCard, which calls the form
 * kept by the menu panel, here bindToOpenMenu.
 */
#include "menus/card_list.h"

#include "menus/add_card.h"
#include "menus/menu_base.h"
#include "menus/menu_panel.h"
#include "platform/errors.h"

namespace menus {

namespace {

constexpr std::string_view listPrefix = "menuchild_";

// For example, "menuchild_legend" gives "legend"; a class without the prefix throws.
std::string listOf(const std::string& className) {
    if (!className.starts_with(listPrefix))
        throw platform::LibraryError("a card list's class must begin with \"menuchild_\"");
    return className.substr(listPrefix.size());
}

}  // namespace

CardList::CardList(platform::ClipInit init, std::shared_ptr<const MenuTables> tables)
    : Clip(std::move(init)), listName(listOf(className())), tables_(std::move(tables)) {
    if (!tables_->lists.count(listName)) throw platform::LibraryError("no card list \"" + listName + "\" in card_lists.tsv");
    for (const auto& item : tables_->list(listName)) expectChild(item.item);
    onFrame(1, [this] { wireItems(); });
}

void CardList::bindToOpenMenu(platform::DisplayObject& item, const std::string& cardName) {
    platform::DisplayObject* self = &item;  // the handler lives in the item, so the item outlives it
    item.onTap([self, cardName](platform::PointerEvent&) {
        // Looked up at tap time, so the handler holds no pointer to a menu base that may since
        // have been replaced.
        MenuBase* base = menuPanel(*self).menuBase();
        if (!base) throw platform::ChildNotFound("the card menu panel has no menuBase");
        base->selectAndPlayCard(cardName);
    });
}

void CardList::wireItems() {
    // Must precede the loop, since addCard throws while no form is installed.
    installAddCard(*this, &CardList::bindToOpenMenu);
    // Items with an empty card name stay on the list without a tap action.
    for (const auto& item : tables_->list(listName))
        if (!item.card.empty()) addCard(child<platform::DisplayObject>(item.item), item.card);
}

}  // namespace menus
