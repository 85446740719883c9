#pragma once
// What the root's clearing operations need of clips that other subsystems build. Those clips
// derive from these so that the root can reach them through the display tree.

namespace root {

// The belt holder (class areaHenshinBeltParent): passes clearBeltData on to the belt clip it
// shows and drops every failure of it, so the call always returns normally.
class BeltClearing {
public:
    virtual void clearBeltData() = 0;

protected:
    ~BeltClearing() = default;
};

// The legend driver's face (class Symbol1_legend): shuts the driver and empties its card slot,
// as the root's clearDataLegend asks.
class LegendClearing {
public:
    virtual void clearLegendData() = 0;

protected:
    ~LegendClearing() = default;
};

}  // namespace root
