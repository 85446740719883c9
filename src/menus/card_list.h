#pragma once
// A card list menuchild_<list>: one frame of card items placed under fixed instance names. On
// its first frame it installs the lists' form of addCard and binds each wired item to its card,
// in wiring order. All 29 lists share this behaviour; the wiring comes from card_lists.tsv.
#include <memory>
#include <string>

#include "menus/menu_tables.h"
#include "platform/clip.h"

namespace menus {

class CardList : public platform::Clip {
public:
    // LibraryError when the class is no "menuchild_" list of the table.
    CardList(platform::ClipInit init, std::shared_ptr<const MenuTables> tables);

    const std::string listName;  // the class name without "menuchild_"

    // The lists' form of addCard: the tap finds the open menu base at the moment of the tap.
    static void bindToOpenMenu(platform::DisplayObject& item, const std::string& cardName);

private:
    void wireItems();

    std::shared_ptr<const MenuTables> tables_;
};

}  // namespace menus
