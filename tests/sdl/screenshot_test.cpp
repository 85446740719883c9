#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/clip.h"
#include "platform/library.h"
#include "platform/sdl/screenshot.h"
#include "platform/stage.h"
#include "picture.h"
#include "sdl_env.h"

namespace {

using sdltest::Picture;
using sdltest::readPng;

// Plain clips (no behaviours): a background, a scaled box holding a dot, a hidden box, shapes
// limited to frames, a stroke-only rect and a line of text.
constexpr const char* kFixture = R"({"clips": {
  "TestRoot": {"frames": 3, "stops": [1, 2, 3],
    "children": [{"name": "box", "class": "box", "x": 1000, "y": 500, "scale": 2},
                 {"name": "hidden", "class": "box", "x": 100, "y": 100, "visible": false}],
    "draw": [{"shape": "rect", "x": 0, "y": 0, "w": 2048, "h": 1536, "fill": "#102030"},
             {"shape": "rect", "x": 300, "y": 1000, "w": 100, "h": 100, "fill": "#0000ff", "frames": [3, 3]},
             {"shape": "rect", "x": 500, "y": 1000, "w": 100, "h": 100, "fill": "#ffff00", "frames": [1, 1]},
             {"shape": "rect", "x": 700, "y": 1000, "w": 100, "h": 100, "stroke": "#ffffff"},
             {"shape": "text", "x": 1500, "y": 1200, "w": 400, "h": 60, "text": "HELLO", "size": 48, "fill": "#ffffff"}]},
  "box": {"children": [{"name": "dot", "class": "dot", "x": 50, "y": 0}],
          "draw": [{"shape": "rect", "x": 0, "y": 0, "w": 100, "h": 50, "fill": "#ff0000"}]},
  "dot": {"draw": [{"shape": "ellipse", "x": 0, "y": 0, "w": 40, "h": 40, "fill": "#00ff00"}]}
}})";

// A stage over library data given as text: no sound device, no network.
struct TextStage {
    platform::Library lib;
    platform::SilentAudio audio;
    struct NoHttp : platform::HttpTransport {
        void get(int, const std::string&) override {}
        void cancel(int) override {}
    } http;
    std::unique_ptr<platform::Stage> stage;

    explicit TextStage(const std::string& json) {
        lib.loadString(json, "fixture.json");
        stage = std::make_unique<platform::Stage>(lib, audio, http);
    }
};

class ScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sdltest::useHeadlessDrivers();
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
};

TEST_F(ScreenshotTest, DrawsTheTreeThroughComposedMatricesOnTheCurrentFrame) {
    TextStage fixture(kFixture);
    platform::Stage& stage = *fixture.stage;
    stage.start("TestRoot").gotoAndStop(3);
    auto png = sdltest::scratch() / "tree.png";
    ASSERT_EQ(platform::sdl::writeScreenshot(stage, png.string(), CARDBELT_FONT), "");

    Picture p = readPng(png);
    ASSERT_EQ(p.w, 2048);
    ASSERT_EQ(p.h, 1536);
    struct Case {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Case cases[] = {
        {"background", 20, 20, 0x102030},
        {"box scaled by 2 covers 200 x 100", 1195, 595, 0xff0000},
        {"box ends at its scaled size", 1205, 560, 0x102030},
        {"dot placed in box coordinates, scaled", 1140, 540, 0x00ff00},
        {"dot's corner lies outside its ellipse", 1102, 502, 0xff0000},
        {"hidden box is not drawn", 150, 120, 0x102030},
        {"shape of the current frame", 350, 1050, 0x0000ff},
        {"shape of another frame is not drawn", 550, 1050, 0x102030},
        {"stroke drawn on the edge", 701, 1050, 0xffffff},
        {"stroke leaves the inside empty", 750, 1050, 0x102030},
    };
    for (const Case& c : cases) EXPECT_EQ(p.at(c.x, c.y), c.rgb) << c.what;

    int lit = 0;
    for (int y = 1200; y < 1260; ++y)
        for (int x = 1500; x < 1900; ++x) lit += p.at(x, y) == 0xffffff;
    EXPECT_GT(lit, 200) << "the text is drawn in its box";
}

// The texts listed for tests are what shows: their pixel size, where their letters are, which one a
// later opaque rect of another clip crosses, and none that such a rect hides whole.
TEST_F(ScreenshotTest, ListsTheTextsThatShowWithTheirBoxes) {
    TextStage fixture(R"({"clips": {
      "Root": {"children": [{"name": "cover", "class": "cover"}],
               "draw": [{"shape": "text", "x": 100, "y": 100, "w": 400, "h": 40, "text": "shown", "size": 30, "fill": "#ffffff"},
                        {"shape": "text", "x": 100, "y": 300, "w": 400, "h": 40, "text": "crossed", "size": 30, "fill": "#ffffff"},
                        {"shape": "text", "x": 100, "y": 500, "w": 400, "h": 40, "text": "hidden", "size": 30, "fill": "#ffffff"},
                        {"shape": "text", "x": 100, "y": 700, "w": 60, "h": 40, "text": "squeezed into its box", "size": 30, "fill": "#ffffff"}]},
      "cover": {"draw": [{"shape": "rect", "x": 120, "y": 290, "w": 30, "h": 60, "fill": "#000000"},
                         {"shape": "rect", "x": 0, "y": 450, "w": 800, "h": 150, "fill": "#000000"}]}}})");
    platform::Stage& stage = *fixture.stage;
    stage.start("Root");
    std::vector<platform::sdl::DrawnText> texts;
    ASSERT_EQ(platform::sdl::writeScreenshot(stage, (sdltest::scratch() / "t.png").string(), CARDBELT_FONT, &texts), "");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "shown");
    EXPECT_EQ(texts[0].className, "Root");
    EXPECT_EQ(texts[0].pixels, 30);
    EXPECT_EQ(texts[0].x, 100);
    EXPECT_GT(texts[0].w, 40);
    EXPECT_LE(texts[0].y, 105);
    EXPECT_GE(texts[0].y + texts[0].h, 135);
    EXPECT_EQ(texts[0].coveredBy, "");
    EXPECT_EQ(texts[1].coveredBy, "cover");
    EXPECT_EQ(texts[2].text, "squeezed into its box");
    EXPECT_LT(texts[2].pixels, 30);
    EXPECT_LE(texts[2].w, 60);
}

// What an opaque panel over the whole stage hides is left out, and only that: a panel a pixel
// short of the stage, a translucent one or a stroked one hides nothing else, and what is drawn
// after the panel shows on it. A shape partly off the stage shows its visible part.
TEST_F(ScreenshotTest, OnlyAnOpaquePanelOverTheWholeStageHidesWhatLiesUnderIt) {
    struct Case {
        const char* what;
        const char* panel;   // the panel's rect fields
        double alpha;        // the panel clip's alpha
        uint32_t redSquare;  // seen where a red square lies under the panel
        bool stripShows;     // a blue strip on the stage's last row, outside a short panel
    };
    const Case cases[] = {
        {"opaque, whole stage", R"("w": 2048, "h": 1536, "fill": "#204020")", 1.0, 0x204020, false},
        {"opaque, past the stage", R"("x": -10, "y": -10, "w": 2100, "h": 1600, "fill": "#204020")", 1.0, 0x204020, false},
        {"one pixel short", R"("w": 2048, "h": 1535, "fill": "#204020")", 1.0, 0x204020, true},
        {"translucent", R"("w": 2048, "h": 1536, "fill": "#000000")", 0.5, 0x800000, false},
        {"stroke only", R"("w": 2048, "h": 1536, "stroke": "#ffffff")", 1.0, 0xff0000, false},  // the strip lies under the stroke
    };
    for (const Case& c : cases) {
        std::string json = std::string(R"({"clips": {
          "TestRoot": {"children": [{"name": "panel", "class": "panel"}, {"name": "top", "class": "top"}],
                       "draw": [{"shape": "rect", "w": 2048, "h": 1536, "fill": "#000000"},
                                {"shape": "rect", "x": 100, "y": 1535, "w": 100, "h": 1, "fill": "#0000ff"},
                                {"shape": "rect", "x": 500, "y": 500, "w": 100, "h": 100, "fill": "#ff0000"}]},
          "panel": {"draw": [{"shape": "rect", )") + c.panel + R"(}]},
          "top": {"draw": [{"shape": "rect", "x": 1000, "y": 500, "w": 100, "h": 100, "fill": "#ffff00"},
                           {"shape": "rect", "x": 2000, "y": 1500, "w": 200, "h": 200, "fill": "#00ffff"}]}}})";
        TextStage fixture(json);
        platform::Stage& stage = *fixture.stage;
        stage.start("TestRoot").child<platform::Clip>("panel").alpha = c.alpha;
        auto png = sdltest::scratch() / "cover.png";
        ASSERT_EQ(platform::sdl::writeScreenshot(stage, png.string(), CARDBELT_FONT), "") << c.what;
        Picture p = readPng(png);
        ASSERT_EQ(p.w, 2048) << c.what;
        EXPECT_NEAR(static_cast<int>(p.at(550, 550) >> 16), static_cast<int>(c.redSquare >> 16), 2) << c.what;
        EXPECT_NEAR(static_cast<int>((p.at(550, 550) >> 8) & 0xff), static_cast<int>((c.redSquare >> 8) & 0xff), 2) << c.what;
        EXPECT_EQ(p.at(150, 1535) == 0x0000ff, c.stripShows) << c.what;
        EXPECT_EQ(p.at(1050, 550), 0xffff00u) << c.what << ": drawn after the panel";
        EXPECT_EQ(p.at(2040, 1530), 0x00ffffu) << c.what << ": partly off the stage";
    }
}

// The screenshot mode needs no display; the drivers the fixture set are inherited.
int runProgram(const std::string& args, const std::filesystem::path& dir) { return sdltest::runProgram("", args, dir); }
using sdltest::slurp;

TEST_F(ScreenshotTest, TheProgramWritesAPictureOfTheStartScreen) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "script.txt") << "wait 100\n";
    auto png = dir / "start.png";
    ASSERT_EQ(runProgram("--screenshot '" + png.string() + "' --script '" + (dir / "script.txt").string() + "'", dir), 0)
        << slurp(dir / "err.txt");
    Picture p = readPng(png);
    ASSERT_EQ(p.w, 2048);
    ASSERT_EQ(p.h, 1536);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < p.px.size() && colours.size() < 3; i += 97) colours.insert(p.px[i] & 0xffffff);
    EXPECT_GE(colours.size(), 2u) << "the picture is not one flat colour";
}

TEST_F(ScreenshotTest, ABadLibraryExitsWithItsMessageAndWritesNothing) {
    auto dir = sdltest::scratch();
    auto png = dir / "never.png";
    EXPECT_EQ(runProgram("--library '" + (dir / "missing").string() + "' --screenshot '" + png.string() + "'", dir), 2);
    EXPECT_NE(slurp(dir / "err.txt").find((dir / "missing").string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
