#pragma once
// The LED touch panels ktouchled_completecard, ktouchled_complete21card and
// ktouchled_completediendcard: a row of crests tapped or swept in order, a standby loop once the
// row is complete, the transformation, summons and (on two panels) the back button. One behaviour;
// each panel's crest table and its differences are data (PanelStyle). The panel's line says what a
// tap does: the row to tap, or, drawn as a plate of its own, the crest that comes next while the
// row has progress, the big crest once it is complete, the row broken by a crest out of order
// (until a crest is accepted again) and the panel transformed (until the back button). Every crest
// the row has taken and that is not lit is drawn as taken, since it takes no tap until the row is
// emptied.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "belts/sound_chain.h"
#include "platform/clip.h"
#include "platform/sound.h"

namespace units {

class LedHolder;

// One crest of a panel's row.
struct CrestRow {
    std::string crest;       // instance name
    std::string word;        // its part of the row's text
    std::string nameVoice;   // played when the crest is selected
    std::string finalVoice;  // what the next summon plays
    std::string tapLed;      // the LED name shown at the next summon (one panel only; else "")
};

// The crest outside the row, which is also the transformation button.
struct OutsideCrest {
    std::string crest;
    std::string nameVoice;
    std::string finalVoice;
};

// Where the three panels differ.
struct PanelStyle {
    enum class Lights { OneAtATime, AddUp, OneAtATimeDarkAtTapEnd };
    // The first sound, then the attachment and the rest; or the one sound and the attachment at once.
    enum class Transformation { AttachAfterFirstSound, AttachAtOnce };

    std::string className;
    std::vector<CrestRow> row;
    std::optional<OutsideCrest> outside;
    std::string transformButton;
    std::string summonButton;  // the same child as transformButton on the panel without a back button
    std::string backButton;    // "" when none
    std::string startSound;
    std::string startLed;      // "" when the start shows nothing
    Lights lights = Lights::OneAtATime;
    bool tapSounds = true;     // false: the name voice plays at once, without tap and tap-end sounds
    bool remembersLed = false; // tapLed is kept and shown at the next summon
    std::string loopSound;
    std::string loopLed;       // "" when none; when set, the lights go off as the loop starts
    std::string henshinLed;
    std::string form;
    Transformation transformation = Transformation::AttachAfterFirstSound;
    std::vector<std::string> transformationSounds;  // in chain order
    std::string summonLed;
    bool summonNeedsVoice = false;  // without a final voice the summon plays nothing at all
    std::string backSound;          // "" when none

    [[nodiscard]] std::string correctSequence() const;
    [[nodiscard]] const CrestRow* crestRow(const std::string& crest) const;
    // Every sound the panel makes at set-up, start sound first.
    [[nodiscard]] std::vector<std::string> sounds() const;

    static const std::vector<PanelStyle>& panels();
    static const PanelStyle& byClass(const std::string& className);
};

// True when `input` can still become `correct`: it equals it or begins it.
bool isRowPrefix(const std::string& input, const std::string& correct);

class LedTouchPanel : public platform::Clip {
public:
    LedTouchPanel(platform::ClipInit init, const PanelStyle& style);
    // What the panel of that style reaches by fixed names, checked when the library is validated:
    // the style's sounds (the style table is the list both the panel and this read), the labels
    // of its crests and those of its own frames.
    static platform::FixedNames fixedNames(const PanelStyle& style);

    // --- state, set by the set-up
    std::vector<std::string> menuItems;
    std::vector<std::pair<std::string, std::string>> btnToChar;
    std::string correctSequence;
    std::string inputSequence;
    std::string selectedItem;
    bool isDragging = false;
    bool isHenshin = false;
    bool isHenshinAnimation = false;
    bool isIndriver = false;
    platform::SoundPtr soundNameTap;
    platform::SoundPtr soundNameFinalTap;
    platform::Channel loopSoundChannel;  // empty: none
    std::optional<std::string> tapLed;

    [[nodiscard]] const PanelStyle& style() const { return style_; }

    // --- operations
    void handleSelect(const std::string& crest);
    void checkSequence();
    void clearAllLed();
    void enableAllButton();

    // --- pointer handlers
    void onStageMouseDown();
    void onStageMouseUp();
    void onBtnClick(const std::string& crest);
    void onBtnRollOver(const std::string& crest);
    void onTransformClick();
    void onSummonClick();
    void onBackClick();

    [[nodiscard]] LedHolder& areaLed() const;

private:
    struct Names;
    void setUp();
    void selectWhileEntering(const CrestRow& row, platform::Clip& crest);
    void selectWhileTransformed(platform::Clip& crest);
    void completionTest();
    void transform();
    void actAsCrest();
    void attach();
    void playTransformationTail(size_t from);
    void playTapVoices(const std::function<platform::SoundPtr()>& nameVoice, std::function<void()> afterName = {});
    platform::Clip* crestChild(const std::string& name) const;
    [[nodiscard]] bool takesInput(const std::string& crest) const;
    // The drawing of the state: the plate with the panel's line, and the crests taken. Nothing
    // else sees it (frames, input and dumps stay as they are).
    void showState();
    [[nodiscard]] size_t crestsTaken() const;
    [[nodiscard]] const platform::ClipClass* standIn(const std::string& className) const;
    platform::SoundPtr sound(const std::string& name) const { return sounds_[name]; }

    const PanelStyle& style_;
    belts::SoundSet sounds_;
    bool rowBroken_ = false;  // a crest out of order emptied the row, and none has been accepted since
};

}  // namespace units
