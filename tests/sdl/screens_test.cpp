// Every screen a user meets, drawn as the screenshot mode draws it (the scripts in docs/screens/,
// whose pictures the README shows): the texts on it must read as words for a user, never as
// class names, instance names or state dumps, none smaller than 24 stage px, none over another
// nor under another clip's shapes; and no ring of the script's own taps may show.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/library.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/stage_painter.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "platform/backend.h"
#include "picture.h"
#include "sdl_env.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRepo = fs::path(CARDBELT_TEST_DIR).parent_path();

constexpr int kSmallestText = 24;  // stage px

std::vector<std::string> tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            cur += c;
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// A word written as code writes names: with an underscore or a capital inside small letters.
bool looksLikeCode(const std::string& t) {
    if (t.find('_') != std::string::npos) return true;
    for (size_t i = 1; i < t.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(t[i])) && std::islower(static_cast<unsigned char>(t[i - 1]))) return true;
    return false;
}

// The library's class names, and those with every instance name its classes place.
std::pair<std::set<std::string>, std::set<std::string>> namesOf(const platform::Library& library) {
    std::set<std::string> classes, names;
    for (const std::string& c : library.clipNames()) {
        classes.insert(c);
        names.insert(c);
        for (const auto& p : library.clipClass(c)->placements) names.insert(p.name);
    }
    return {classes, names};
}

// What is wrong with a drawn text, or empty.
std::string fault(const platform::sdl::DrawnText& t, const std::set<std::string>& classes,
                  const std::set<std::string>& names) {
    // A plain word may name a placed child ("card"); a class name is never a word for a user.
    if (classes.count(t.text) || (names.count(t.text) && looksLikeCode(t.text))) return "is a class or instance name";
    for (const std::string& w : tokens(t.text)) {
        if (w.find('_') != std::string::npos) return "holds the code name \"" + w + "\"";
        if (looksLikeCode(w) && names.count(w)) return "holds the name \"" + w + "\"";
    }
    // "thing: state", the shape of a debug readout.
    if (auto colon = t.text.find(": "); colon != std::string::npos && t.text.substr(0, colon).find(' ') == std::string::npos)
        return "reads as a state dump";
    if (t.pixels < kSmallestText) return "is set at " + std::to_string(t.pixels) + " px, below " + std::to_string(kSmallestText);
    return "";
}

bool overlap(const platform::sdl::DrawnText& a, const platform::sdl::DrawnText& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

std::string describe(const platform::sdl::DrawnText& t) {
    std::ostringstream s;
    s << '"' << t.text << "\" (" << t.className << ", at " << t.x << "," << t.y << ")";
    return s.str();
}

void setUpDrawing() {
    sdltest::useHeadlessDrivers();
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
}

class ScreensTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { setUpDrawing(); }
};

// A screen of docs/screens/ drawn as the screenshot mode draws it: the texts that show, the run's
// log, the rings of taps still on the stage, and the screenshot's error.
struct Drawn {
    std::vector<platform::sdl::DrawnText> texts;
    std::ostringstream log;
    int rings = 0;
    std::string error = "not drawn";
};

void drawScreen(const platform::Library& library, const std::string& screen, Drawn& out) {
    app::Script script = app::readScript((kRepo / "docs" / "screens" / (screen + ".txt")).string());
    platform::SilentAudio audio;
    auto png = sdltest::scratch() / (screen + ".png");
    app::runHeadless(library, audio, script, "AppRoot", out.log, [&](platform::Stage& stage) {
        out.error = platform::sdl::writeScreenshot(stage, png.string(), CARDBELT_FONT, &out.texts);
        for (const auto& child : stage.root()->children()) out.rings += child->name == "symClick";
    });
}

TEST_P(ScreensTest, TextsReadAsWordsAtAReadableSizeAndApartAndNoTapRingShows) {
    platform::Library library;
    app::loadLibrary(library, (kRepo / "assets" / "library").string());
    const auto [classes, names] = namesOf(library);

    Drawn drawn;
    drawScreen(library, GetParam(), drawn);
    const auto& [texts, log, rings, error] = drawn;
    ASSERT_EQ(error, "");
    EXPECT_EQ(log.str().find(" error "), std::string::npos) << log.str();
    // The ring a tap leaves for 400 ms is the script's, not the screen's: the script waits it out.
    EXPECT_EQ(rings, 0) << "the picture shows the ring of a tap made less than 400 ms before its end";

    ASSERT_FALSE(texts.empty()) << "the screen shows no text at all";
    for (const auto& t : texts)
        if (std::string f = fault(t, classes, names); !f.empty()) ADD_FAILURE() << describe(t) << " " << f;
    for (const auto& t : texts)
        if (!t.coveredBy.empty()) ADD_FAILURE() << describe(t) << " runs under a shape of " << t.coveredBy;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i], texts[j]))
                ADD_FAILURE() << describe(texts[i]) << " and " << describe(texts[j]) << " overlap";
}

// In the window every text is copied one to one, whatever the window's size: at whole pixels and
// at its texture's own size, so no renderer resamples its letters (an accelerated one blurs or
// doubles them at a fraction of a pixel). Drawn as the window draws at the sizes it opens with on
// a few displays, and at one odd size it can be given.
TEST_P(ScreensTest, TextsAreCopiedOneToOneAtTheWindowsScales) {
    platform::Library library;
    app::loadLibrary(library, (kRepo / "assets" / "library").string());
    app::Script script = app::readScript((kRepo / "docs" / "screens" / (GetParam() + ".txt")).string());
    platform::SilentAudio audio;
    std::ostringstream log;
    TTF_Font* font = TTF_OpenFont(CARDBELT_FONT, 24);
    ASSERT_NE(font, nullptr);
    app::runHeadless(library, audio, script, "AppRoot", log, [&](platform::Stage& stage) {
        const double sw = stage.options().width, sh = stage.options().height;
        std::vector<std::pair<int, int>> outputs;
        for (auto [w, h] : {std::pair{1280, 1024}, {1920, 1080}, {1366, 768}}) outputs.push_back(platform::sdl::openingSize(sw, sh, w, h));
        outputs.emplace_back(1001, 777);
        for (auto [ow, oh] : outputs) {
            SCOPED_TRACE(std::to_string(ow) + " x " + std::to_string(oh));
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            ASSERT_NE(renderer, nullptr);
            std::vector<platform::sdl::DrawnText> texts;
            {
                platform::sdl::StagePainter painter(renderer, CARDBELT_FONT);
                painter.recordTexts(&texts);
                painter.draw(stage, platform::sdl::fitView(sw, sh, ow, oh));
            }
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
            EXPECT_FALSE(texts.empty());
            for (const auto& t : texts) {
                int w = 0, h = 0;
                TTF_SetFontSize(font, t.pixels);
                ASSERT_EQ(TTF_SizeUTF8(font, t.text.c_str(), &w, &h), 0);
                EXPECT_TRUE(t.x == std::floor(t.x) && t.y == std::floor(t.y)) << describe(t) << " is placed at a fraction of a pixel";
                EXPECT_TRUE(t.w == static_cast<float>(w) && t.h == static_cast<float>(h))
                    << describe(t) << " is drawn " << t.w << " x " << t.h << " from a texture of " << w << " x " << h;
            }
        }
    });
    TTF_CloseFont(font);
}

// The same rules for the texts of every clip of the library, shown on the screens above or not: a
// clip drawn only in some state (an empty slot, another card kind) follows them too.
TEST(LibraryTexts, EveryClipsTextsReadAsWordsAtAReadableSize) {
    platform::Library library;
    app::loadLibrary(library, (kRepo / "assets" / "library").string());
    const auto [classes, names] = namesOf(library);
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    TTF_Font* font = TTF_OpenFont(CARDBELT_FONT, 24);
    ASSERT_NE(font, nullptr);
    int texts = 0;
    for (const std::string& c : library.clipNames()) {
        for (const platform::Shape& s : library.clipClass(c)->shapes) {
            if (s.kind != platform::Shape::Kind::Text) continue;
            ++texts;
            platform::sdl::DrawnText t{s.text, c, static_cast<int>(s.size), 0, 0, 0, 0, ""};
            if (std::string f = fault(t, classes, names); !f.empty()) ADD_FAILURE() << describe(t) << " " << f;
            // At its size it fits its box, or the painter would set it smaller.
            int w = 0, h = 0;
            TTF_SetFontSize(font, static_cast<int>(s.size));
            if (TTF_SizeUTF8(font, s.text.c_str(), &w, &h) == 0 && w > s.w)
                ADD_FAILURE() << describe(t) << " is " << w << " px wide in a box of " << s.w;
        }
    }
    TTF_CloseFont(font);
    EXPECT_GT(texts, 300);
}

std::vector<std::string> screens() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(kRepo / "docs" / "screens"))
        if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensTest, ::testing::ValuesIn(screens()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// The words of a control follow its state: each screen shows the words its state asks for, and
// none of another state's, though they lie under it.
TEST_F(ScreensTest, AControlsWordsSayWhatATapDoesInTheStateShown) {
    platform::Library library;
    app::loadLibrary(library, (kRepo / "assets" / "library").string());
    using Words = std::vector<std::string>;
    const Words gunShut{"tap to open"}, gunOpen{"pull the trigger", "or tap to close"};
    const std::string row9 = "tap the crests 1 to 9 in order, then the big crest";
    const std::string row11 = "tap the crests 1 to 11 in order, then the big crest";
    const struct {
        const char* screen;
        Words shown, hidden;
    } cases[] = {
        {"main-diend", {"pick a card first"}, gunShut},
        {"diend-gun-empty", {"pick a card first"}, gunOpen},
        {"diend-card-picked", {"push the card in first", "push the card in"}, {"tap to open", "pick a card first"}},
        {"diend-card-in", gunOpen, {"pick a card first", "push the card in first", "tap to open"}},
        {"unit-touch-panel", {"tap crest 2 next, then on to crest 11 and the big crest"}, {row11}},
        {"unit-touch-early-big", {"tap crest 4 next, then on to crest 9 and the big crest"}, {row9}},
        {"unit-touch-sweep", {"the row is complete: tap the big crest now"}, {row9}},
        {"unit-touch-broken", {"out of order: start again from crest 1"}, {row9}},
        {"unit-touch-back", {row9, "no card"}, {"tap a crest, then summon it; back starts the row again", "Kamen Ride", "Kuuga"}},
        {"unit-touch-transformed", {"tap a crest, then the big crest to summon it"}, {row11}},
        {"legend", {"trigger"}, {"summoned"}},
        {"legend-summon", {"trigger", "summoned"}, {}},
    };
    for (const auto& c : cases) {
        Drawn drawn;
        drawScreen(library, c.screen, drawn);
        Words shown;
        for (const auto& t : drawn.texts) shown.push_back(t.text);
        for (const auto& w : c.shown)
            EXPECT_EQ(std::count(shown.begin(), shown.end(), w), 1) << c.screen << " shows \"" << w << "\" once";
        for (const auto& w : c.hidden)
            EXPECT_EQ(std::count(shown.begin(), shown.end(), w), 0) << c.screen << " shows \"" << w << "\"";
    }
}

// The checks themselves: what they must catch on a made-up screen.
TEST(ScreenTextCheck, CatchesNamesDumpsSmallTextAndOverlaps) {
    std::set<std::string> classes = {"henshinbelt_decade", "kuuga"};
    std::set<std::string> names = {"henshinbelt_decade", "baseDriver", "kuuga", "card"};
    struct Case {
        const char* text;
        int pixels;
        bool bad;
    } cases[] = {
        {"henshinbelt_decade", 30, true}, {"baseDriver", 30, true},       {"kuuga", 30, true},
        {"slot: none", 30, true},         {"the baseDriver part", 30, true}, {"Symbol2_x", 30, true},
        {"Kuuga", 30, false},             {"push the card in", 30, false}, {"no network", 30, false},
        {"Tap a handle: it opens", 30, false}, {"card", 30, false}, {"open", 23, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!fault({c.text, "c", c.pixels, 0, 0, 10, 10, ""}, classes, names).empty(), c.bad) << c.text;
    EXPECT_TRUE(overlap({"a", "c", 30, 0, 0, 100, 30, ""}, {"b", "c", 30, 90, 20, 100, 30, ""}));
    EXPECT_FALSE(overlap({"a", "c", 30, 0, 0, 100, 30, ""}, {"b", "c", 30, 0, 30, 100, 30, ""}));
}

// A docs/screens script drawn as the screenshot mode draws it, with the stage box of one clip.
struct Screen {
    sdltest::Picture picture;
    std::vector<platform::sdl::DrawnText> texts;
    std::optional<std::pair<platform::Point, platform::Point>> box;
};

Screen drawScreen(const std::string& name, const std::string& boxPath) {
    platform::Library library;
    app::loadLibrary(library, (kRepo / "assets" / "library").string());
    app::Script script = app::readScript((kRepo / "docs" / "screens" / (name + ".txt")).string());
    platform::SilentAudio audio;
    std::ostringstream log;
    Screen screen;
    auto png = sdltest::scratch() / (name + ".png");
    app::runHeadless(library, audio, script, "AppRoot", log, [&](platform::Stage& stage) {
        EXPECT_EQ(platform::sdl::writeScreenshot(stage, png.string(), CARDBELT_FONT, &screen.texts), "");
        if (auto* clip = app::resolvePath(stage, boxPath)) screen.box = stage.drawnBox(*clip);
    });
    screen.picture = sdltest::readPng(png);
    return screen;
}

class EmptySlots : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setUpDrawing(); }
};

bool shows(const Screen& screen, const std::string& text) {
    return std::any_of(screen.texts.begin(), screen.texts.end(), [&](const auto& t) { return t.text == text; });
}

// A card taken out is not drawn again: the emptied belt's slot tapped open looks, over the whole
// buckle, as the slot of a fresh start does; and an empty slot opened reads "no card" with no
// prompt to push a card in, on the belt and on the legend driver.
TEST_F(EmptySlots, ATakeOutLeavesTheSlotAsOnAFreshStartAndNoEmptySlotPromptsAPush) {
    const std::string buckle = "areaHenshinBelt.menuChildItem.ridecard.henshinBelt.areaDriver";
    Screen fresh = drawScreen("empty-slot", buckle), after = drawScreen("take-out-empty-slot", buckle);
    ASSERT_TRUE(fresh.box && after.box);
    ASSERT_EQ(fresh.picture.w, 2048);
    ASSERT_EQ(after.picture.w, 2048);
    EXPECT_EQ(after.box->first.x, fresh.box->first.x);
    EXPECT_EQ(after.box->second.y, fresh.box->second.y);
    int differ = 0;
    for (int y = static_cast<int>(fresh.box->first.y); y < static_cast<int>(fresh.box->second.y); ++y)
        for (int x = static_cast<int>(fresh.box->first.x); x < static_cast<int>(fresh.box->second.x); ++x)
            differ += fresh.picture.at(x, y) != after.picture.at(x, y);
    EXPECT_EQ(differ, 0) << "pixels of the buckle differ from a fresh start's after the take-out";

    const Screen legend = drawScreen("legend-empty-slot", "");
    struct Case {
        const char* screen;
        const Screen* drawn;
        const char* prompt;
    } cases[] = {{"empty-slot", &fresh, "push the card in"}, {"take-out-empty-slot", &after, "push the card in"},
                 {"legend-empty-slot", &legend, "tap to push in"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(shows(*c.drawn, "no card")) << c.screen;
        EXPECT_FALSE(shows(*c.drawn, c.prompt)) << c.screen;
    }
}

}  // namespace
