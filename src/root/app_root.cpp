/*
 * Runs the application's root clip, whose three frames are the start, main and legend screens.
 * Frame 1 wires the play button and the click ripple, starts a repeating network probe, and builds
 * the sound bank and from it the card catalogue; frames 2 and 3 reset the state their screens
 * begin with. Other clips find the root through appRoot() and steer its children through methods
 * that take names and labels from one table. The current card lives in riderMember: findInArray
 * fills it from the catalogue, so frame 1 must have run first, and the clearing methods empty it.
 */
#include "root/app_root.h"

#include <stdexcept>

#include "clips/symbol_reload.h"
#include "platform/advert.h"
#include "platform/errors.h"
#include "platform/stage.h"
#include "root/card_backs.h"
#include "root/catalogue.h"
#include "root/services.h"
#include "root/settings.h"
#include "root/splash.h"

namespace root {

namespace {

// A trace line of a failed step: its words, then the failure's whole message.
std::string failureLine(std::string_view step, const std::exception& failure) {
    std::string line(step);
    line += platform::messageOf(failure);
    return line;
}

}  // namespace

// What the root reaches by fixed names, in one place: its code and its fixedNames() read these.
// The root's own children, and those other clips reach through it (areaName and the label
// senders), with the labels sent to them.
struct AppRoot::Names {
    static constexpr std::string_view kPlayButton = "playButton";                 // start screen
    static constexpr std::string_view kBeltHolder = "areaHenshinBelt";            // main and legend screens
    static constexpr std::string_view kLegendWeapon = "areaLegendWeapon";         // main and legend screens
    static constexpr std::string_view kLegendDriver = "areaDecadriver";           // legend screen
    static constexpr std::string_view kZoomToggle = "ktouchZoom";                 // legend screen
    static constexpr std::string_view kNetworkLight = "areaNetwork";              // every screen
    static constexpr std::string_view kFormPicture = "areaForm";                  // main screen
    static constexpr std::string_view kFormChange = "areaAnimationForm";          // main screen
    static constexpr std::string_view kCardMenu = "areaMenuList";                 // main and legend screens
    static constexpr std::string_view kItemChooser = "areaChangeItem";            // main screen
    static constexpr std::string_view kNotice = "areaNoti";                       // main screen
    static constexpr std::string_view kLegendWeaponIcon = "displayLegendWeapon";  // main screen
    static constexpr std::string_view kLegendCardIcon = "iconCardLegend";         // legend screen
    static constexpr std::string_view kActive = "active", kNone = "none", kInsect = "insect", kRemove = "remove";
    static constexpr std::string_view kBeltPage = "driver", kUnitPage = "unit", kWeaponPage = "legendwp";
};

AppRoot::AppRoot(platform::ClipInit init, std::shared_ptr<const RootTables> tables)
    : Clip(std::move(init)), tables_(std::move(tables)) {
    // A null `tables` means they are loaded from the folder that belongs to the file of this
    // clip's class.
    if (!tables_) tables_ = std::make_shared<const RootTables>(loadRootTables(tablesFolderFor(clipClass().file)));
    // These only register the handlers; each runs when its frame is entered.
    onFrame(1, [this] { startUp(); });
    onFrame(2, [this] { enterMainScreen(); });
    onFrame(3, [this] { enterLegendScreen(); });
}

// Declares each child name with the labels this root or other clips send to it. A new label sent
// by a method here belongs in this list too: openNotice, for one, sends "active" to "areaNoti".
platform::FixedNames AppRoot::fixedNames() {
    return platform::FixedNames()
        .child(Names::kPlayButton)
        .child(Names::kBeltHolder)
        .child(Names::kLegendDriver)
        .child(Names::kLegendWeapon, {Names::kNone})
        .child(Names::kZoomToggle, {Names::kNone, Names::kActive})
        .child(Names::kNetworkLight, {Names::kNone, Names::kActive})
        .child(Names::kFormPicture)
        .child(Names::kFormChange)
        .child(Names::kCardMenu, {Names::kActive, Names::kInsect})
        .child(Names::kItemChooser, {Names::kBeltPage, Names::kUnitPage, Names::kWeaponPage})
        .child(Names::kNotice, {Names::kActive})
        .child(Names::kLegendWeaponIcon, {Names::kRemove})
        .child(Names::kLegendCardIcon, {Names::kRemove});
}

// The switch has no default, so a compiler can warn when an Area value is added without a name.
// The throw below it catches a value outside the enumeration.
std::string_view AppRoot::areaName(Area which) {
    switch (which) {
        case Area::BeltHolder: return Names::kBeltHolder;
        case Area::LegendDriver: return Names::kLegendDriver;
        case Area::LegendWeapon: return Names::kLegendWeapon;
        case Area::FormPicture: return Names::kFormPicture;
        case Area::FormChange: return Names::kFormChange;
        case Area::CardMenu: return Names::kCardMenu;
    }
    throw std::invalid_argument("no such area of the root");
}

void AppRoot::openCardMenu() { area(Area::CardMenu).gotoAndStop(Names::kActive); }
void AppRoot::showSummonedOnCardMenu() { area(Area::CardMenu).gotoAndStop(Names::kInsect); }
void AppRoot::openBeltChooser() { child<platform::Clip>(Names::kItemChooser).gotoAndStop(Names::kBeltPage); }
void AppRoot::openUnitChooser() { child<platform::Clip>(Names::kItemChooser).gotoAndStop(Names::kUnitPage); }
void AppRoot::openWeaponChooser() { child<platform::Clip>(Names::kItemChooser).gotoAndStop(Names::kWeaponPage); }
void AppRoot::openNotice() { child<platform::Clip>(Names::kNotice).gotoAndStop(Names::kActive); }
void AppRoot::hideLegendWeapon() { area(Area::LegendWeapon).gotoAndStop(Names::kNone); }
void AppRoot::offerLegendWeaponRemoval() { child<platform::Clip>(Names::kLegendWeaponIcon).gotoAndStop(Names::kRemove); }

// Unlike offerLegendWeaponRemoval, this looks the icon up by hand, so an icon that is absent or is
// not a clip is passed over without an error.
void AppRoot::offerLegendCardRemoval() {
    if (auto* icon = dynamic_cast<platform::Clip*>(getChildByName(Names::kLegendCardIcon))) icon->gotoAndStop(Names::kRemove);
}

platform::SoundPtr AppRoot::commonSound(std::string_view soundName) { return stage().makeSound(commonSoundClass(soundName)); }

// "legendDriverSound" gives "legendDriverSoundClass", the name under which the library is asked
// for the sound.
std::string commonSoundClass(std::string_view soundName) {
    std::string name(soundName);
    name += "Class";
    return name;
}

platform::FixedNames& addCommonSounds(platform::FixedNames& names, std::initializer_list<std::string_view> soundNames) {
    // An initializer_list is contiguous, so the span views it without a copy; it stays valid for
    // the length of this call.
    return addCommonSounds(names, std::span<const std::string_view>(soundNames.begin(), soundNames.size()));
}

platform::FixedNames& addCommonSounds(platform::FixedNames& names, std::span<const std::string_view> soundNames) {
    for (std::string_view n : soundNames) names.sound(commonSoundClass(n));
    return names;
}

// Strings cannot be viewed as a span of string_view, hence a loop of its own.
platform::FixedNames& addCommonSounds(platform::FixedNames& names, const std::vector<std::string>& soundNames) {
    for (const std::string& n : soundNames) names.sound(commonSoundClass(n));
    return names;
}

// ------------------------------------------------------------------ start screen

void AppRoot::startUp() {
    // Entering the start screen forgets the card and menu state.
    riderMember = RiderMember{};
    startAdvert();
    // Holds the clip on frame 1; playButtonTapped is what moves it on to the main screen.
    stop();
    wirePlayButton();
    hookClickRippleGuarded();
    startProbe();
    buildSoundBank();
    buildCatalogue();
}

// Whatever is thrown here ends here, so the later steps of startUp, stop() first among them, still
// run.
void AppRoot::startAdvert() {
    try {
        platform::Advert advert(stage());
        advert.request(std::string(settings::advertUnit), 320, 50, platform::Corner::TopRight);
    } catch (...) {
        // No banner: nothing else depends on it.
    }
}

void AppRoot::wirePlayButton() {
    child<Splash>(Names::kPlayButton).onTap([this](platform::PointerEvent& tap) { playButtonTapped(tap); });
}

void AppRoot::playButtonTapped(platform::PointerEvent& tap) {
    auto* splash = dynamic_cast<Splash*>(tap.currentTarget);
    // Taps are ignored until the splash reports itself ready.
    if (splash && splash->isReady) gotoAndStop(2);
}

// A failure to hook the ripple is traced and goes no further, since the probe, sounds and
// catalogue are still to be set up after it.
void AppRoot::hookClickRippleGuarded() {
    try {
        hookClickRipple();
    } catch (const std::exception& e) {
        stage().trace(failureLine("Error Click Screen", e));
    }
}

void AppRoot::hookClickRipple() {
    stage().addStageListener(*this, platform::PointerType::Tap, [this](platform::PointerEvent& tap) { onClickStage(tap); });
}

void AppRoot::startProbe() {
    // False makes the first timer tick send a request. Nothing is sent before that tick, one
    // interval from now.
    isConnectNetwork = false;
    urlLoader = std::make_unique<platform::HttpLoader>(*this);
    url = std::string(settings::probeAddress);
    urlRequest = url;
    // The loader keeps its handlers; attaching and detaching them is this flag.
    urlLoader->onComplete([this] {
        if (probeHandlersAttached_) onComplete();
    });
    urlLoader->onIoError([this] {
        if (probeHandlersAttached_) onError();
    });
    // A repeat count of 0 ticks without end. The timer and the loader are members, so they outlive
    // this call.
    probeTimer_ = std::make_unique<platform::Timer>(*this, probeIntervalMs, 0);
    probeTimer_->onTick([this] { checkConnection(); });
    probeTimer_->start();
}

// Must run before buildCatalogue, which is handed the filled bank. Sounds are stored under their
// plain table names, without the "Class" ending.
void AppRoot::buildSoundBank() {
    for (const auto& name : tables_->soundNames) soundBank.add(name, commonSound(name));
}

// The root:: is needed: inside the class the plain name would find this method and not the free
// function.
void AppRoot::buildCatalogue() { BUCKLE = root::buildCatalogue(tables_->records, soundBank); }

// ------------------------------------------------------------------ main and legend screens

void AppRoot::enterMainScreen() {
    riderMember.unitName = "";
    // Matches what changeCardBackside compares with, so a card with the default back causes no
    // reload after this.
    existingSymbolInstanceBacksideName = std::string(defaultCardBackside);
}

void AppRoot::enterLegendScreen() {
    riderMember.unitName = "";
    riderMember.menuSelect = "legend";
    auto& toggle = zoomToggle();
    toggle.visible = false;
    legendDriverSound = commonSoundNeo("legendDriverSound");
    // Stops before play() is called on a null sound; the steps below, the tap handler among them,
    // are then skipped.
    if (!legendDriverSound) throw std::runtime_error("legendDriverSoundClass is not a sound");
    legendDriverSound->play(0, 0);
    isZoomDriver = false;
    toggle.onTap([this](platform::PointerEvent&) { zoomTapped(); });
}

platform::Clip& AppRoot::zoomToggle() const { return child<platform::Clip>(Names::kZoomToggle); }

// Switches between normal and zoomed. The weapon area is hidden for as long as the driver is
// enlarged, and isZoomDriver must change together with the label, the scale and that visibility.
void AppRoot::zoomTapped() {
    auto& toggle = zoomToggle();
    auto& driver = area<platform::DisplayObject>(Area::LegendDriver);
    auto& weapon = area<platform::DisplayObject>(Area::LegendWeapon);
    if (isZoomDriver) {
        toggle.gotoAndStop(Names::kNone);
        // With factor 1 and point (0, 0) each step is the identity, so the driver gets its first
        // matrix back exactly.
        scaleAroundPoint(driver, {0, 0}, 1);
        isZoomDriver = false;
        weapon.visible = true;
    } else {
        weapon.visible = false;
        toggle.gotoAndStop(Names::kActive);
        scaleAroundPoint(driver, zoomPoint, zoomFactor);
        isZoomDriver = true;
    }
}

// Scales about a point that stays put, in the coordinates of the clip's parent: each matrix
// multiplied on the left acts after those before it. With point (100, 50) and factor 2, (110, 50)
// moves to (10, 0), then (20, 0), then (120, 50), while (100, 50) ends where it began.
void AppRoot::scaleAroundPoint(platform::DisplayObject& clip, platform::Point point, double factor) {
    // Saved on the first call only, so repeated zooms start from the unscaled matrix and do not
    // build up. There is one slot, not one per clip: zoomTapped, the caller here, passes the same
    // driver area both times.
    if (!orig) orig = clip.matrix;
    platform::Matrix m = *orig;
    m = platform::Matrix::translation(-point.x, -point.y) * m;
    m = platform::Matrix::scaling(factor, factor) * m;
    m = platform::Matrix::translation(point.x, point.y) * m;
    clip.matrix = m;
}

// ------------------------------------------------------------------ card lookup and clearing

std::string AppRoot::getNewCustomCardName(const std::string& cardName) {
    std::string result = cardName;
    // Shortens the first "FA1", "FA2" or "FA3" to "FA", so "xFA2" becomes "xFA". Each replacement
    // starts from cardName again, so when several patterns occur the last one found decides the
    // result.
    for (const char* pattern : {"FA1", "FA2", "FA3"}) {
        size_t at = cardName.find(pattern);
        if (at != std::string::npos) result = std::string(cardName).replace(at, 3, "FA");
    }
    return result;
}

bool AppRoot::findInArray(const std::string& cardName, bool fromMenu) {
    (void)fromMenu;
    // The search uses the full name, but the card is stored under the shortened one: looking for
    // "FA2" matches the entry "FA2" and stores "FA".
    std::string stored = getNewCustomCardName(cardName);
    // The first entry with the name wins. When none matches, itemLeft keeps what it held and the
    // result is false.
    for (const CardEntry& e : BUCKLE) {
        if (e.name != cardName) continue;
        LoadedCard& card = riderMember.itemLeft;
        card.indriver = false;
        card.name = stored;
        card.base = e.base;
        card.cardType = e.cardType;
        card.originType = e.originType;
        static_cast<CardVoices&>(card) = e;  // every voice, an absent one as empty
        return true;
    }
    return false;
}

void AppRoot::clearDataCardLeft() {
    riderMember.isHenshin = false;
    riderMember.isFinish = false;
    LoadedCard& card = riderMember.itemLeft;
    card.indriver = false;
    card.name.clear();
    card.base.clear();
    card.cardType.clear();
    // Assigning through the base type replaces the voices alone and leaves the card's other fields
    // as they are.
    static_cast<CardVoices&>(card) = CardVoices{};
}

void AppRoot::clearDataOther() { riderMember.itemOther = OtherCard{}; }

// The belt holder is reached through the BeltClearing interface; where areaIf finds none, there is
// nothing to clear.
void AppRoot::clearDataDecade() {
    auto* holder = areaIf<BeltClearing>(Area::BeltHolder);
    if (holder) holder->clearBeltData();
}

void AppRoot::clearDataLegend() {
    auto* driver = areaIf<LegendClearing>(Area::LegendDriver);
    if (driver) driver->clearLegendData();
}

// Reloads the holder's symbol only when the card's back differs from the remembered one, so a card
// with the same back costs no rebuild.
void AppRoot::changeCardBackside(platform::Container& holder, const std::string& cardName) {
    std::string back = cardBacksideFor(cardName);
    if (back == existingSymbolInstanceBacksideName) return;
    clips::symbolReload(holder, back, "rider");
}

// ------------------------------------------------------------------ ripple and probe

void AppRoot::onClickStage(platform::PointerEvent& tap) {
    try {
        auto ripple = stage().makeClip("symClick");
        if (!ripple) throw std::runtime_error("symClick is not a clip");
        ripple->name = "symClick";
        ripple->matrix = platform::Matrix::translation(tap.stagePoint.x, tap.stagePoint.y);
        // A ripple takes no pointer input: a quick second tap must reach the control beneath.
        ripple->mouseEnabled = false;
        ripple->mouseChildren = false;
        addChild(ripple);
        // The entry goes in before its handler is set, because the handler needs the iterator to
        // erase it. ripples_ must therefore be a container whose iterators survive other
        // insertions and erasures, as those of std::list do: several ripples can be pending at
        // once.
        auto it = ripples_.insert(ripples_.end(), PendingRipple{ripple, platform::Timer(*this, rippleLifeMs, 1)});
        it->removal.onTick([this, it] {
            // Copied out first: erasing destroys the entry, and this pointer keeps the ripple
            // alive until it has been removed from the tree.
            auto held = it->ripple;
            ripples_.erase(it);
            removeClickScreenSymbol(*held);
        });
        it->removal.start();
    } catch (const std::exception& e) {
        stage().trace(failureLine("Error onClickStage", e));
    }
}

// Has its own try block because it runs from a timer tick, long after the one in onClickStage has
// been left.
void AppRoot::removeClickScreenSymbol(platform::DisplayObject& ripple) {
    try {
        removeChild(ripple);
    } catch (const std::exception& e) {
        stage().trace(failureLine("Error onClickStage", e));
    }
}

// Works in pairs of ticks: one opens a probe, the next closes it. With an interval T, requests go
// out at T, 3T, 5T, and an answer that comes in the closed half is ignored, leaving the light as
// it was. isConnectNetwork therefore says that a probe is open, not that the network was reached.
void AppRoot::checkConnection() {
    if (!isConnectNetwork) {
        // Set before load(), so that no answer can arrive while the handlers are still off.
        probeHandlersAttached_ = true;
        urlLoader->load(urlRequest);
        isConnectNetwork = true;
    } else {
        isConnectNetwork = false;
        probeHandlersAttached_ = false;
    }
}

platform::Clip& AppRoot::networkLight() const { return child<platform::Clip>(Names::kNetworkLight); }

// The light is a warning: a completed probe sends it to "none", and a failed one to "active" in
// onError.
void AppRoot::onComplete() { networkLight().gotoAndStop(Names::kNone); }

void AppRoot::onError() { networkLight().gotoAndStop(Names::kActive); }

// Throws ChildNotFound both when the stage has no root yet and when the root is of another class,
// since dynamic_cast gives null for either.
AppRoot& appRoot(const platform::DisplayObject& anyClip) {
    auto* root = dynamic_cast<AppRoot*>(anyClip.stage().root());
    if (!root) throw platform::ChildNotFound("the stage root is not the application root");
    return *root;
}

}  // namespace root
