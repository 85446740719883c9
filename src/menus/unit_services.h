#pragma once
// What the menus need of clips that the add-on units build. Those clips derive from these so that
// the icons inside them can reach them through the display tree.

namespace menus {

// The Kamen Riser unit clip (unit_kamenriser) as its card icon sees it: whether the unit's own
// card is pushed in, and the emptying of the unit's own record.
class KamenriserCardHost {
public:
    [[nodiscard]] virtual bool isCardIndriver() const = 0;
    virtual void clearData() = 0;

protected:
    ~KamenriserCardHost() = default;
};

}  // namespace menus
