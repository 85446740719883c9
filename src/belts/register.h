#pragma once
namespace platform {
class Library;
}
namespace belts {
// Registers the belts' behaviour classes: the belt holder, the belt clips, the belt faces, the card
// circles, the card slots, the legend driver and the riser on it, and the weapons.
void registerBehaviours(platform::Library& library);
}  // namespace belts
