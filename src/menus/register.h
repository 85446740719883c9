#pragma once
namespace platform {
class Library;
}
namespace menus {
// Registers the card menus' and selection's behaviour classes.
void registerBehaviours(platform::Library& library);
}  // namespace menus
