#include "menus/add_card.h"

#include <stdexcept>

#include "menus/menu_panel.h"

namespace menus {

void installAddCard(const platform::DisplayObject& anyClip, AddCardForm form) {
    menuPanel(anyClip).addCardForm = std::move(form);
}

void addCard(platform::DisplayObject& item, const std::string& cardName) {
    // Copied first: the form may install another while it binds.
    AddCardForm form = menuPanel(item).addCardForm;
    if (!form) throw std::logic_error("addCard: no form has been installed");
    form(item, cardName);
}

}  // namespace menus
