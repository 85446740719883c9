#pragma once
// The Kamen Riser unit clip unit_kamenriser: the unit as it sits in a belt face's unit holder. It
// carries its body `itemUnit` and its card icon `selectCard`, and keeps its own card record
// `legendMember`: the shared record's loaded card and flags are neither read nor changed by it.
//
// Frames: 1 as made; the attach run "active" ends on the still frame 7 (on the belt), the detach
// run "unactive" on the still frame 13 (off the belt). The body and the icon are placed on every
// frame, so the runs never remake them.
#include <string>

#include "belts/belt_unit.h"
#include "menus/unit_services.h"
#include "platform/clip.h"
#include "root/rider_member.h"

namespace units {

class KamenriserUnitBody;

// The unit's own record: its transformation and finish flags and its card. Of the card only
// `indriver`, `name` and the three final voices are used.
struct LegendMember {
    bool isHenshin = false;  // the transformation with the unit's card has been started
    bool isFinish = false;   // the finish is armed
    root::LoadedCard itemLeft;
};

class KamenriserUnit : public platform::Clip, public belts::BeltUnit, public menus::KamenriserCardHost {
public:
    explicit KamenriserUnit(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // Made anew by the first-frame script; no run comes back to frame 1.
    LegendMember legendMember;

    // Looks the card up into the record, has the body take it in, and sets the card icon to
    // "remove". Not guarded: a card without a card clip ends it after the lookup.
    void reloadCard(const std::string& card) override;
    // Plays the attach run.
    void setUnitToBelt() override;

    // The first catalogue record named exactly `name`: the card goes into the record, not pushed
    // in, under that name, with the record's three final voices. False, and nothing changed, when
    // no record has that name. The flags are not touched.
    bool findInArray(const std::string& name);
    // Empties the record: both flags, the card's push-in flag, name and final voices.
    void clearData() override;
    [[nodiscard]] bool isCardIndriver() const override { return legendMember.itemLeft.indriver; }

    [[nodiscard]] KamenriserUnitBody& itemUnit() const;
    [[nodiscard]] platform::Clip& selectCard() const;

    static constexpr int kOnBeltFrame = 7;
    static constexpr int kOffBeltFrame = 13;

private:
    struct Names;
};

}  // namespace units
