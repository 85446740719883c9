#pragma once
// The legend driver of the legend screen: the face Symbol1_legend (two handles over a driver body,
// a unit holder carrying the riser), its driver body Symbol3_legend (two doors and the card slot)
// and the card slot Symbol248_legend. The driver stands on the screen by itself: no belt clip
// above it, no card-kind animation, no unit hand-off. It plays the shared loaded card with the
// card's legend voices and shares the transformation and finish flags with the riser.
#include "belts/sound_chain.h"
#include "platform/clip.h"
#include "root/services.h"

namespace belts {

class LegendBody;
class LegendSlot;

// Symbol1_legend.
class LegendFace : public platform::Clip, public root::LegendClearing {
public:
    explicit LegendFace(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The face is open (its handles are out); false when it is first shown.
    bool isActiveDecade = false;
    // The doors of its card reader have been opened; false when it is first shown.
    bool isOpenDoor = false;

    // The handle tap (both handles and both touch areas over them).
    void playSoundCard();
    // The opening step: the doors at the first opening, then the transformation or the finish.
    void playHenshinSound();
    // The tap on the card slot: open it, then push the card in.
    void slotTapped();
    // Shuts the doors and the handles, runs the driver's closing when it is open, and closes the
    // card slot; the loaded card and the transformation flags stay.
    void clearLegendData() override;

    [[nodiscard]] platform::Clip& areaDriver() const;
    [[nodiscard]] platform::Clip& areaUnit() const { return child<platform::Clip>("areaUnit"); }
    // The driver body, taken when the face is first shown.
    [[nodiscard]] LegendBody& legendDriver() const;

    SoundSet sounds;

private:
    struct Names;
    void firstShown();
    void open();
    void close();
    void handles(std::string_view label, bool playing);
    void playTransformation();
    void playTransformationVoices();
    void playFinish();
    [[nodiscard]] LegendBody& findBody() const;

    LegendBody* body_ = nullptr;
};

// Symbol3_legend: the driver body inside the face's areaDriver.
class LegendBody : public platform::Clip {
public:
    explicit LegendBody(platform::ClipInit init);

    // Puts a new card clip of the loaded card's name into `holder` (instance name "card") in place
    // of its first child; the card stays on its first frame. A name without a card clip throws and
    // the holder keeps what it showed.
    void changeCardFace(platform::Container& holder);

    [[nodiscard]] platform::Clip& legendDoor1() const;
    [[nodiscard]] platform::Clip& legendDoor2() const;
    [[nodiscard]] LegendSlot& areaCard() const;

    // The names of its parts, in its source file, which the face's fixed names read too.
    struct Names;
};

// The driver body of the legend screen's driver, reached through the application root.
LegendBody& legendDriverBody(const platform::DisplayObject& anyClip);

// Symbol248_legend: the card slot on top of the driver body. "none" (closed, empty), "legendOpen"
// (the back of the loaded card's series) and "legendIndriver" (the loaded card's face).
class LegendSlot : public platform::Clip {
public:
    explicit LegendSlot(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The slot has been opened; false on "none".
    bool isActiveCard = false;

    [[nodiscard]] platform::Container& cardBackside() const { return child<platform::Container>("cardBackside"); }
    [[nodiscard]] platform::Container& ridecard() const { return child<platform::Container>("ridecard"); }

private:
    struct Names;
    void showBack();
    void showFace();
};

}  // namespace belts
