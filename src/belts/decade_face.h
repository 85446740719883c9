#pragma once
// The Decade-family belt faces Symbol1_decade, Symbol1_decade09 and Symbol1_darkdecade: two
// handles open and close the buckle `areaDriver`; closing it with a pushed-in card plays the open
// sound and then the loaded card's voice chain, and the first such closing lets the card-kind
// animation go on and marks the transformation done.
#include <string>
#include <utility>
#include <vector>

#include "belts/belt_face.h"
#include "belts/sound_chain.h"

namespace belts {

// Where the three faces differ.
struct DecadeFaceStyle {
    enum class Voice2009 { Never, Always, ButDecade };  // when the card's henshin09Sound is voiced
    std::string openSound;   // opening and closing
    std::string endSound;    // last link for a card without a transformation voice
    bool ledsBlink = false;  // the handles' LEDs blink on closing with a pushed-in card
    Voice2009 voice2009 = Voice2009::Never;
    bool darkVoices = false;  // the dark face's own voices replace some cards' at the first transformation

    // The styles by face class name.
    static const std::vector<std::pair<std::string, DecadeFaceStyle>>& faces();
};

class DecadeFace : public BeltFace {
public:
    DecadeFace(platform::ClipInit init, DecadeFaceStyle style);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames(const DecadeFaceStyle& style);

    // The handle tap (any of the two handles and the two touch areas over them).
    void playSoundCard();
    // The voice chain step, run when the open sound of a closing completes.
    void playHenshinSound();

    const DecadeFaceStyle style;
    SoundSet sounds;

private:
    struct Names;
    void firstShown();
    void open();
    void close();
    void applyDarkVoices();
    void playVoiceTail();
    void setCardIcon(const std::string& mode);
    platform::Clip& led(platform::Clip& handle) const;
};

}  // namespace belts
