#pragma once
// addCard, the operation every clip carries: it binds a clip to a card name, so that a tap on the
// clip calls the open menu base's selectAndPlayCard with that name. One form of it is installed at
// a time, kept by the card menu panel (the root's areaMenuList); installing another serves every
// later call, while the handlers that earlier calls added keep working as they were added.
#include <functional>
#include <string>

#include "platform/display_object.h"

namespace menus {

// Adds one tap handler to `item` for the card.
using AddCardForm = std::function<void(platform::DisplayObject& item, const std::string& cardName)>;

// Makes `form` the one that later addCard calls use.
void installAddCard(const platform::DisplayObject& anyClip, AddCardForm form);

// Adds to `item` one tap action for `cardName`, through the form installed last; each call adds
// one more. std::logic_error when no form has been installed yet.
void addCard(platform::DisplayObject& item, const std::string& cardName);

}  // namespace menus
