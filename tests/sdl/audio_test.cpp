#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/behaviours.h"
#include "app/launch.h"
#include "app/scenario.h"
#include "platform/clip_class.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/voice_maker.h"
#include "sdl_env.h"

namespace {

using platform::SoundClass;
using platform::sdl::MixerAudio;

class MixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sdltest::useHeadlessDrivers(); }
};

// A 16-bit mono WAV of `ms` of a square wave.
void writeWav(const std::filesystem::path& file, int ms) {
    const int rate = 22050, frames = rate * ms / 1000;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 8000 : -8000));
}

TEST_F(MixerAudioTest, PlaysStopsAndGrowsItsChannelPool) {
    MixerAudio audio(nullptr);
    SoundClass beep{"beepClass", "f.json", 2000, ""};
    // More channels than the mixer starts with: each one sounds, none is refused or cut.
    for (int ch = 1; ch <= 40; ++ch) ASSERT_TRUE(audio.play(ch, beep, 0, ch == 1 ? 9999 : 1));
    EXPECT_EQ(audio.sounding(), 40);
    audio.stop(1);
    audio.stop(1);  // a second stop is harmless
    EXPECT_EQ(audio.sounding(), 39);
    for (int ch = 2; ch <= 40; ++ch) audio.stop(ch);
    EXPECT_EQ(audio.sounding(), 0);
}

TEST_F(MixerAudioTest, RealFilesPlayAndFilesThatDoNotDecodeFallBackToAPlaceholder) {
    auto dir = sdltest::scratch();
    writeWav(dir / "good.wav", 300);
    std::ofstream(dir / "bad.wav") << "not a sound";
    MixerAudio audio(nullptr);
    SoundClass good{"goodClass", "f.json", 300, (dir / "good.wav").string()};
    SoundClass bad{"badClass", "f.json", 300, (dir / "bad.wav").string()};
    EXPECT_TRUE(audio.play(1, good, 0, 1));
    EXPECT_TRUE(audio.play(2, bad, 0, 1));
    EXPECT_TRUE(audio.play(3, bad, 0, 1));  // reported once, played again
    EXPECT_EQ(audio.sounding(), 3);
    // An offset past the end leaves nothing to hear, but the play still starts.
    EXPECT_TRUE(audio.play(4, good, 5000, 1));
    EXPECT_EQ(audio.sounding(), 3);
    // A finished channel plays out its last moments and its slot is taken again later.
    audio.finished(1);
    audio.stop(2);
    audio.stop(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(audio.sounding(), 0);
}

// The shipped application through a start, the play button's place, the legend screen and a
// wait: the mixer gives the same event log as the recording device, since the stage times every
// completion itself.
std::vector<std::string> runShipped(platform::AudioOut& audio) {
    platform::Library library;
    app::registerBehaviours(library);
    library.loadFolder(CARDBELT_LIBRARY_DIR);
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    http.attach(stage);
    library.validate(stage);
    platform::headless::LineLog log;
    stage.setObserver(&log);
    stage.start("AppRoot");
    app::runScript(app::parseScript("wait 4000\ntapat 1024 970\nwait 1000\nlegend\nwait 3000\ntapat 1024 800\nwait 3000\n",
                                    "mixer.txt"),
                   stage, http);
    return log.lines;
}

TEST_F(MixerAudioTest, TheEventLogIsTheSameAsHeadless) {
    platform::headless::RecordingAudio recording;
    auto headless = runShipped(recording);
    MixerAudio mixer(nullptr);
    EXPECT_EQ(runShipped(mixer), headless);
}

TEST(Voice, SpokenWordsSplitTheSoundName) {
    struct Case {
        const char* name;
        const char* words;
    } cases[] = {
        // The family prefix and "sound" go; digits joined to the prefix belong to it.
        {"ridecardAttackRide09SoundClass", "attack ride 09"},
        {"diendriverOpenWithCardSoundClass", "open with card"},
        {"ktouch21StartSoundClass", "start"},
        {"legendSoundBoxClass", "box"},
        {"insert_card2", "card 2"},
        // Nothing left after that: the name's words but "sound", else all of them.
        {"henshinSoundClass", "henshin"},
        {"SoundClass", "sound"},
        {"Class", "class"},
        // No lower-case prefix: nothing is taken as a family.
        {"BGMLoopClass", "bgm loop"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::sdl::spokenWords(c.name), c.words) << c.name;
}

TEST(Voice, TheWorkerMakesEachVoiceOnceAndAMissingProgramGivesNone) {
    auto dir = sdltest::scratch();
    {
        platform::sdl::VoiceMaker none(dir / "none", "no-such-speaker-program");
        EXPECT_FALSE(none.voiceFor("beltOpenClass"));
        none.waitIdle();
        EXPECT_FALSE(none.voiceFor("beltOpenClass"));
    }
    if (!std::filesystem::exists("/usr/bin/espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    platform::sdl::VoiceMaker voices(dir / "voices");
    EXPECT_FALSE(voices.voiceFor("beltOpenClass", 0));  // not yet: it is being made
    voices.waitIdle();
    auto file = voices.voiceFor("beltOpenClass");
    ASSERT_TRUE(file);
    EXPECT_GT(std::filesystem::file_size(*file), 1000u);
    auto made = std::filesystem::last_write_time(*file);
    // A later run finds it in the cache at its first ask and does not make it again, also when it
    // was queued ahead of need first.
    platform::sdl::VoiceMaker again(dir / "voices");
    EXPECT_EQ(again.voiceFor("beltOpenClass"), file);
    again.waitIdle();
    EXPECT_EQ(std::filesystem::last_write_time(*file), made);
    platform::sdl::VoiceMaker third(dir / "voices");
    third.prefetch({{"beltOpenClass", 0}});
    EXPECT_EQ(third.voiceFor("beltOpenClass"), file);
    // Voices made ahead of need are there when asked for.
    again.prefetch({{"cardInClass", 0}, {"beltOpenClass", 0}});
    again.waitIdle();
    EXPECT_TRUE(again.voiceFor("cardInClass"));
}

// What the device played, recorded by SDL's disk audio driver: 48 kHz stereo 16-bit frames, taken
// here as the left channel.
std::vector<int16_t> recorded(const std::filesystem::path& raw) {
    std::string bytes = sdltest::slurp(raw);
    std::vector<int16_t> left(bytes.size() / 4);
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + 4 * i, 2);
    return left;
}

// The loudest sample of [fromMs, toMs) after `start` (48 frames a ms).
int loudest(const std::vector<int16_t>& pcm, size_t start, int fromMs, int toMs) {
    int most = 0;
    for (size_t i = start + static_cast<size_t>(fromMs) * 48; i < std::min(pcm.size(), start + static_cast<size_t>(toMs) * 48); ++i)
        most = std::max(most, std::abs(static_cast<int>(pcm[i])));
    return most;
}

// A standby loop asked for on a fresh cache starts on the tone (160 ms, then silence); once its voice
// is made it says the voice from the next repeat on, as the recorded output shows.
TEST_F(MixerAudioTest, ALoopStartedOnTheToneSaysItsVoiceFromTheNextRepeat) {
    if (!std::filesystem::exists("/usr/bin/espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    auto dir = sdltest::scratch();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
    using Clock = std::chrono::steady_clock;
    constexpr int kRepeatMs = 1000;
    double readyMs = 0;
    std::filesystem::path voiceFile;
    {
        platform::sdl::VoiceMaker voices(dir / "voices");
        MixerAudio audio(&voices);
        SoundClass loop{"testStandbyWaitingLoopSoundClass", "f.json", kRepeatMs, ""};
        auto played = Clock::now();
        ASSERT_TRUE(audio.play(1, loop, 0, 9999));
        EXPECT_EQ(audio.tonesPlayed(), 1);
        voices.waitIdle();  // made, and handed to the loop
        readyMs = std::chrono::duration<double, std::milli>(Clock::now() - played).count();
        // The disk driver runs a little slower than the clock: recorded until the file holds two
        // repeats past the one due to say the voice.
        const auto enough = static_cast<uintmax_t>(4 * 48 * kRepeatMs) * static_cast<uintmax_t>(readyMs / kRepeatMs + 4);
        for (auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until;) {
            std::error_code ec;
            if (std::filesystem::file_size(dir / "out.raw", ec) >= enough) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        audio.stop(1);
        voiceFile = voices.voiceFor(loop.name, loop.durationMs).value_or("");
    }
    sdltest::useHeadlessDrivers();
    unsetenv("SDL_DISKAUDIOFILE");

    auto pcm = recorded(dir / "out.raw");
    size_t start = 0;
    while (start < pcm.size() && pcm[start] == 0) ++start;
    ASSERT_LT(start, pcm.size()) << "nothing was heard";
    start -= start > 0;  // the tone's first sample is 0
    const int repeats = static_cast<int>((pcm.size() - start) / (48 * kRepeatMs));
    ASSERT_GE(repeats, 3);
    auto isTone = [&](int k) {
        size_t at = start + static_cast<size_t>(k) * 48 * kRepeatMs;
        return loudest(pcm, at, 0, 150) > 3000 && loudest(pcm, at, 170, kRepeatMs - 5) == 0;
    };
    auto isVoice = [&](int k) { return loudest(pcm, start + static_cast<size_t>(k) * 48 * kRepeatMs, 250, kRepeatMs) > 1000; };
    EXPECT_TRUE(isTone(0)) << "the first repeat is the tone";
    // The device may lag the clock, never lead it by more than a buffer: the repeat that began
    // after the voice was ready is the first said, and every one after it.
    const int next = static_cast<int>((readyMs + 50) / kRepeatMs) + 1;
    ASSERT_LT(next, repeats) << "the voice came too late to be heard (ready after " << readyMs << " ms)";
    int first = 0;
    while (first < repeats && !isVoice(first)) ++first;
    EXPECT_LE(first, next) << "ready after " << readyMs << " ms";
    for (int k = first; k < repeats; ++k) EXPECT_TRUE(isVoice(k)) << "repeat " << k << " is not the voice";
    for (int k = 0; k < first; ++k) EXPECT_TRUE(isTone(k)) << "repeat " << k << " is neither";

    // What is said is the voice file, at its pitch and pace: the repeat follows SDL's own
    // conversion of the file to the device's format closely.
    ASSERT_FALSE(voiceFile.empty());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    Mix_Chunk* chunk = Mix_LoadWAV(voiceFile.c_str());
    ASSERT_TRUE(chunk) << Mix_GetError();
    std::vector<int16_t> converted(chunk->alen / 4);
    for (size_t i = 0; i < converted.size(); ++i) std::memcpy(&converted[i], chunk->abuf + 4 * i, 2);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const size_t at = start + static_cast<size_t>(first) * 48 * kRepeatMs;
    const size_t n = std::min<size_t>(converted.size(), 48 * kRepeatMs);
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = pcm[at + i], y = converted[i];
        xy += x * y, xx += x * x, yy += y * y;
    }
    EXPECT_GT(xy / std::sqrt(xx * yy), 0.95) << "the repeat is not the voice file";
}

// Every placeholder voice of the shipped library, made as the window program makes them (all queued
// ahead of need):
// - at least 95% end within their sound's duration (the rest are the longest names on the
//   shortest sounds, said at the fastest pace that stays intelligible), so a play is heard
//   whole, not cut mid-word;
// - a later start with the cache filled, the real mixer over a new voice maker, plays every
//   sound's voice at its first play, and no tone, before the maker's workers have looked at
//   anything.
TEST(Voice, TheLibrarysVoicesEndWithinTheirDurationAndALaterStartPlaysEachAtItsFirstPlay) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/espeak-ng")) << "espeak-ng is not installed (scripts/setup.sh installs it)";
    sdltest::useHeadlessDrivers();
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    const auto wanted = platform::sdl::placeholderSounds(library);
    ASSERT_GT(wanted.size(), 600u);
    auto dir = sdltest::scratch();
    {
        platform::sdl::VoiceMaker voices(dir / "voices");
        voices.prefetch(wanted);
        voices.waitIdle();
    }

    platform::sdl::VoiceMaker voices(dir / "voices");
    MixerAudio audio(&voices);
    voices.prefetch(wanted);
    int ch = 0;
    size_t within = 0;
    std::string over;
    for (const auto& w : wanted) {
        ASSERT_TRUE(audio.play(++ch, *library.soundClass(w.soundName), 0, 1));
        audio.stop(ch);
        ASSERT_EQ(audio.tonesPlayed(), 0) << w.soundName << ": its first play was the tone";
        auto file = voices.voiceFor(w.soundName, w.durationMs);
        ASSERT_TRUE(file) << w.soundName << ": no voice made";
        auto ms = platform::sdl::wavLengthMs(*file);
        ASSERT_TRUE(ms) << file->string() << ": not a WAV";
        EXPECT_GT(*ms, 100) << w.soundName << ": hardly anything said";
        if (*ms <= static_cast<double>(w.durationMs)) ++within;
        else over += " " + w.soundName + " (" + std::to_string(static_cast<int>(*ms)) + " of " + std::to_string(w.durationMs) + " ms)";
    }
    EXPECT_EQ(audio.decodes(), static_cast<int64_t>(wanted.size()));
    double share = static_cast<double>(within) / static_cast<double>(wanted.size());
    RecordProperty("within", std::to_string(within) + "/" + std::to_string(wanted.size()));
    std::cout << within << " of " << wanted.size() << " placeholder voices end within their duration;"
              << (over.empty() ? " none is longer" : " longer:" + over) << '\n';
    EXPECT_GE(share, 0.95);
}

}  // namespace

namespace {

// Sounds of one second: 192,000 bytes each once decoded at 48 kHz stereo.
platform::SoundClass second(int i) {
    std::string name = "s";
    name += std::to_string(i);
    name += "Class";
    return {name, "f.json", 1000, ""};
}

TEST_F(MixerAudioTest, TheCacheKeepsToItsBudgetLettingTheLeastRecentlyPlayedGoFirst) {
    const size_t one = 48000 * 4;
    MixerAudio audio(nullptr, 5 * one);
    int ch = 0;
    auto playOnce = [&](int i) {
        ASSERT_TRUE(audio.play(++ch, second(i), 0, 1));
        audio.stop(ch);
    };
    for (int i = 0; i < 200; ++i) {
        playOnce(i);
        EXPECT_LE(audio.cachedBytes(), 5 * one) << "after sound " << i;
    }
    EXPECT_TRUE(audio.cached("s199Class"));
    EXPECT_FALSE(audio.cached("s0Class"));

    // Played again, s195 is the most recent: the next sounds push out s196 and s197 before it.
    playOnce(195);
    int64_t decodes = audio.decodes();
    playOnce(195);
    EXPECT_EQ(audio.decodes(), decodes) << "a cached sound is not decoded again";
    playOnce(300);
    playOnce(301);
    EXPECT_TRUE(audio.cached("s195Class"));
    EXPECT_FALSE(audio.cached("s196Class"));
    EXPECT_FALSE(audio.cached("s197Class"));
}

TEST_F(MixerAudioTest, ASoundThatIsPlayingIsNeverLetGo) {
    const size_t one = 48000 * 4;
    MixerAudio audio(nullptr, 3 * one);
    ASSERT_TRUE(audio.play(1, second(0), 0, 9999));  // a standby loop, playing throughout
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(audio.play(100 + i, second(i), 0, 1));
        audio.stop(100 + i);
    }
    EXPECT_TRUE(audio.cached("s0Class"));
    EXPECT_LE(audio.cachedBytes(), 3 * one);
    EXPECT_EQ(audio.sounding(), 1);
    // Once stopped it is as old as its last play and goes like any other.
    audio.stop(1);
    for (int i = 21; i <= 23; ++i) {
        ASSERT_TRUE(audio.play(100 + i, second(i), 0, 1));
        audio.stop(100 + i);
    }
    EXPECT_FALSE(audio.cached("s0Class"));
}

}  // namespace
