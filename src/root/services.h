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

// Any belt face: the face is open (its handles are out).
struct FaceOpenFlag {
    bool isActiveDecade = false;
};

// The legend driver's face: the doors of its card reader have been opened.
struct DoorOpenFlag {
    bool isOpenDoor = false;
};

}  // namespace root
