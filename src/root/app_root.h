#pragma once
// The outermost clip: start-up, screens, and the shared record, sound bank and catalogue that
// every other clip reaches through it.
//
// Frame 1 is the start screen (the splash), frame 2 the main screen, frame 3 the legend screen.
// Entering frame 1 runs the start-up, in this order: the shared record; the advert banner
// (guarded); hold on frame 1; wire the play button; hook the click ripple (guarded); start the
// connectivity probe; build the sound bank; build the catalogue. An unguarded step that fails
// ends the start-up there; what the steps before it made stays.
//
// The tables behind the bank and the catalogue (sound_bank.tsv, catalogue.tsv) come from the
// "tables" folder beside the library folder of AppRoot's data file, read once per library by the
// registered behaviour and shared by every AppRoot made from it.
#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "platform/fixed_names.h"
#include "platform/http_loader.h"
#include "platform/timer.h"
#include "root/rider_member.h"
#include "root/root_tables.h"
#include "root/sound_bank.h"

namespace root {

class AppRoot : public platform::Clip {
public:
    // `tables` are the bank's and catalogue's tables; without them the clip reads its own.
    explicit AppRoot(platform::ClipInit init, std::shared_ptr<const RootTables> tables = nullptr);
    // What its behaviour reaches by fixed names, checked when the library is validated: its own
    // children and the labels it sends them to.
    static platform::FixedNames fixedNames();

    // --- shared state, made by the start-up
    RiderMember riderMember;
    SoundBank soundBank;               // one object per sound the catalogue names, in table order
    std::vector<CardEntry> BUCKLE;     // the catalogue, in lookup order

    // --- screens
    std::string existingSymbolInstanceBacksideName;  // the card back on show; set on entering the main screen
    platform::SoundPtr legendDriverSound;            // the legend screen's entry sound, new at each entry
    bool isZoomDriver = false;                       // the legend driver is zoomed in
    std::optional<platform::Matrix> orig;            // recorded by the first scaleAroundPoint

    // --- connectivity probe, made by the start-up
    bool isConnectNetwork = false;  // listening for the answer to the last request sent
    std::unique_ptr<platform::HttpLoader> urlLoader;
    std::string url;                // the probe address
    std::string urlRequest;         // the request sent on every second tick: a plain GET of `url`

    // The sound factory: a new sound object of the asset class "<name>Class". AssetNotFound when
    // the library has no such entry; null when the entry is not a sound. Nothing is cached.
    platform::SoundPtr commonSound(std::string_view soundName);
    platform::SoundPtr commonSoundNeo(std::string_view soundName) { return commonSound(soundName); }

    // --- card lookup and clearing; none of these stops a sound
    // Loads the first record named exactly `cardName` into riderMember.itemLeft, under the name
    // getNewCustomCardName gives; false (and nothing changed) when no record has that name.
    // The flag is not read.
    bool findInArray(const std::string& cardName, bool fromMenu = true);
    // The name to store for a looked-up card: its first "FA1", "FA2" or "FA3" turned into "FA",
    // each test on the given name, so the last pattern found in that order decides.
    [[nodiscard]] static std::string getNewCustomCardName(const std::string& cardName);
    // Empties the loaded card but its originType, and both transformation flags.
    void clearDataCardLeft();
    // Empties riderMember.itemOther.
    void clearDataOther();
    // Has the belt holder clear its belt; nothing when no belt holder is on show.
    void clearDataDecade();
    // Has the legend driver shut itself and empty its card slot (LegendClearing); nothing when the
    // driver is not on show.
    void clearDataLegend();
    // Swaps the card back of `cardName` into `holder` under the name "rider", unless it is the
    // back on show by memory. Failures of the swap reach the caller.
    void changeCardBackside(platform::Container& holder, const std::string& cardName);

    // Sets the clip's matrix to the recorded one (recorded at the first call, whatever clip it
    // gets) scaled by `factor` about `point` of the clip's parent.
    void scaleAroundPoint(platform::DisplayObject& clip, platform::Point point, double factor);

    // --- the placed children that other clips reach through the root, each by the one name its
    // fixed names declare
    enum class Area {
        BeltHolder,    // areaHenshinBelt: main and legend screens
        LegendDriver,  // areaDecadriver: legend screen
        LegendWeapon,  // areaLegendWeapon: main and legend screens
        FormPicture,   // areaForm: main screen
        FormChange,    // areaAnimationForm: main screen
        CardMenu,      // areaMenuList: main and legend screens
    };
    // The area as T; ChildNotFound when the screen on show lacks it or it is of another kind.
    template <class T = platform::Clip>
    [[nodiscard]] T& area(Area which) const {
        return child<T>(areaName(which));
    }
    // The area as T, or null when the screen on show lacks it or it is of another kind.
    template <class T = platform::Clip>
    [[nodiscard]] T* areaIf(Area which) const {
        return dynamic_cast<T*>(getChildByName(areaName(which)));
    }

    // The labels other clips send the root's children to, each through the root; ChildNotFound when
    // the screen on show lacks the child, but for the legend card icon.
    void openCardMenu();                // areaMenuList to "active"
    void showSummonedOnCardMenu();      // areaMenuList to "insect"
    void openBeltChooser();             // areaChangeItem to "driver"
    void openUnitChooser();             // areaChangeItem to "unit"
    void openWeaponChooser();           // areaChangeItem to "legendwp"
    void openNotice();                  // areaNoti to "active"
    void hideLegendWeapon();            // areaLegendWeapon to "none"
    void offerLegendWeaponRemoval();    // displayLegendWeapon to "remove"
    void offerLegendCardRemoval();      // iconCardLegend to "remove"; nothing when it is not on show

    // --- click ripple and connectivity probe
    void onClickStage(platform::PointerEvent& tap);
    void removeClickScreenSymbol(platform::DisplayObject& ripple);
    void checkConnection();
    void onComplete();
    void onError();

    static constexpr int probeIntervalMs = 2000;
    static constexpr int rippleLifeMs = 400;
    static constexpr platform::Point zoomPoint{1020, 1100};
    static constexpr double zoomFactor = 2;

protected:
    // Start-up step 5: every tap anywhere on the screen makes a ripple. A subclass may fail it.
    virtual void hookClickRipple();

private:
    struct Names;
    struct PendingRipple {
        std::shared_ptr<platform::DisplayObject> ripple;
        platform::Timer removal;
    };

    // frame 1
    void startUp();
    void startAdvert();
    void wirePlayButton();
    void hookClickRippleGuarded();
    void startProbe();
    void buildSoundBank();
    void buildCatalogue();
    void playButtonTapped(platform::PointerEvent& tap);
    // frame 2
    void enterMainScreen();
    // frame 3
    void enterLegendScreen();
    void zoomTapped();
    [[nodiscard]] platform::Clip& zoomToggle() const;
    [[nodiscard]] platform::Clip& networkLight() const;

    // The instance name of an area, from the root's fixed names.
    [[nodiscard]] static std::string_view areaName(Area which);

    std::shared_ptr<const RootTables> tables_;
    std::unique_ptr<platform::Timer> probeTimer_;
    bool probeHandlersAttached_ = false;
    std::list<PendingRipple> ripples_;
};

// The library name of the sound commonSound makes under `soundName`.
[[nodiscard]] std::string commonSoundClass(std::string_view soundName);
// Adds to a behaviour's fixed names the sounds commonSound makes under these names.
platform::FixedNames& addCommonSounds(platform::FixedNames& names, std::initializer_list<std::string_view> soundNames);
platform::FixedNames& addCommonSounds(platform::FixedNames& names, const std::vector<std::string>& soundNames);
platform::FixedNames& addCommonSounds(platform::FixedNames& names, std::span<const std::string_view> soundNames);

// The application root of the stage that `anyClip` is on; ChildNotFound when the stage root is
// not an AppRoot (a clip made outside the application).
AppRoot& appRoot(const platform::DisplayObject& anyClip);

}  // namespace root
