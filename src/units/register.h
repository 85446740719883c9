#pragma once
namespace platform {
class Library;
}
namespace units {
// Registers the add-on units' behaviour classes: the touch-panel units and the Kamen Riser unit.
void registerBehaviours(platform::Library& library);
// The touch-panel units: unit clips, unit card slot, unit body, LED holders and touch panels.
void registerTouchPanelUnits(platform::Library& library);
// The Kamen Riser unit: unit clip, card slot and body.
void registerKamenriserUnit(platform::Library& library);
}  // namespace units
