#pragma once
// The animation of one card kind (`animation_<cardType>`): brings in the loaded card's logo and logo
// text, stops on its hold frame on a Decade-family belt (runs on at once on a Diend-family belt)
// and plays on from "active" when the belt is closed.
#include <map>
#include <string>

#include "platform/clip.h"

namespace clips {

class Symbol11;
class Symbol14;

// The scripted frames of one card-kind animation class. "active" is the frame after `hold`.
struct KindFrames {
    int logoTextReady;  // the logo text goes to "ready"
    int hold;           // stops unless the belt is of the Diend family
    int logoReady;      // "active": the logo goes to "ready"
    int last;           // stops for good
};

class CardKindAnimation : public platform::Clip {
public:
    CardKindAnimation(platform::ClipInit init, KindFrames frames);

    // The animation classes by name, with their scripted frames.
    static const std::map<std::string, KindFrames>& kinds();

    // The logo name of a card name: a name holding "FN" has its first "FN" made "Final", otherwise
    // the first "EX" is removed; everything else stays (case-sensitive).
    static std::string getNewCustomCardName(const std::string& name);

    // Works out the logo name of the loaded card and has both logo slots show it.
    void runAnimationAuto();
    // Plays on from "active".
    void playHenshinAnimation();

    std::string nameCardOrigin;  // the logo name, set on frame 1
    const KindFrames frames;

private:
    void showLogoText();
    void holdUnlessDiend();
    void showLogo();

    Symbol11& areaLogo() const;
    Symbol14& areaLogoText() const;
};

}  // namespace clips
