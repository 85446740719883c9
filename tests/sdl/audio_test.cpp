#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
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

// A 16-bit WAV of `ms` of a square wave, the same on every channel.
void writeWav(const std::filesystem::path& file, int ms, uint32_t rate = 22050, uint16_t channels = 1) {
    const uint32_t frames = rate * static_cast<uint32_t>(ms) / 1000, frameBytes = 2u * channels;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * frameBytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(channels), u32(rate), u32(rate * frameBytes), u16(static_cast<uint16_t>(frameBytes)), u16(16);
    out << "data";
    u32(frames * frameBytes);
    for (uint32_t i = 0; i < frames; ++i)
        for (uint16_t c = 0; c < channels; ++c) u16(static_cast<uint16_t>((i / 50) % 2 ? 8000 : -8000));
}

// A sound file kept in the fuzz corpus (its first byte, which picks the harness's file name, cut off).
std::string keptSoundFile(const char* name) {
    return sdltest::slurp(std::filesystem::path(CARDBELT_TEST_DIR) / "robustness" / "corpus" / "sound_file" / name).substr(1);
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

// A sound file that SDL's converter cannot take (as its header says), that SDL_mixer cannot read,
// or that is larger than a sound file may be, is said once in one line naming the file and why,
// and its sound plays the placeholder, also at its next play; the larger one is never read (were
// it, it would decode). A good .ogg plays.
TEST_F(MixerAudioTest, FilesThatCannotBeConvertedOrAreTooLargeAreSaidOnceAndPlayThePlaceholder) {
    auto dir = sdltest::scratch();
    writeWav(dir / "low.wav", 300, 999);
    writeWav(dir / "large.wav", 300);
    std::filesystem::resize_file(dir / "large.wav", MixerAudio::kMostFileBytes + 1);
    struct Case {
        const char* file;
        std::string bytes;  // written to the file when not empty
        std::string why;    // empty: the file plays
    } cases[] = {
        {"rate.wav", keptSoundFile("wav_rate_5mhz"), "does not decode (a sample rate of 5000000 Hz: SDL's converter takes 1000 to 4000000 Hz)"},
        {"rate.ogg", keptSoundFile("ogg_vorbis_rate_5mhz"), "does not decode (a sample rate of 5000000 Hz: SDL's converter takes 1000 to 4000000 Hz)"},
        {"low.wav", "", "does not decode (a sample rate of 999 Hz: SDL's converter takes 1000 to 4000000 Hz)"},
        {"nine.wav", keptSoundFile("wav_nine_channels"), "does not decode (9 channels: SDL's converter takes 1 to 8)"},
        {"short.ogg", keptSoundFile("ogg_eight_bytes"), "does not decode (Couldn't read first 12 bytes of audio data)"},
        {"aiff.ogg", "FORM...@AIFFCOMM" + std::string(60, 1), "does not decode (not an Ogg stream)"},
        {"large.wav", "", "is 16777217 bytes, more than the 16777216 that a sound file may hold"},
        {"good.ogg", keptSoundFile("ogg_vorbis_good"), ""},
    };
    MixerAudio audio(nullptr);
    for (const Case& c : cases) {
        const auto file = dir / c.file;
        if (!c.bytes.empty()) std::ofstream(file, std::ios::binary) << c.bytes;
        const SoundClass sound{std::string(c.file) + "Class", "f.json", 300, file.string()};
        const int64_t tones = audio.tonesPlayed();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(audio.play(1, sound, 0, 1));
        ASSERT_TRUE(audio.play(2, sound, 0, 1));
        const std::string told = testing::internal::GetCapturedStderr();
        audio.stop(1);
        audio.stop(2);
        if (c.why.empty()) {
            EXPECT_EQ(told, "") << c.file;
            EXPECT_EQ(audio.tonesPlayed(), tones) << c.file;
        } else {
            EXPECT_EQ(told, "cardbelt: sound file " + file.string() + " " + c.why + "; playing a placeholder\n") << c.file;
            EXPECT_EQ(audio.tonesPlayed(), tones + 2) << c.file;
        }
    }
    EXPECT_FALSE(platform::sdl::decodeWav(dir / "rate.wav")) << "the voice maker's reading takes the same check";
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
        platform::sdl::VoiceMaker none(sdltest::hints(), dir / "none", "no-such-speaker-program");
        EXPECT_FALSE(none.voiceFor("beltOpenClass"));
        none.waitIdle();
        EXPECT_FALSE(none.voiceFor("beltOpenClass"));
    }
    if (!std::filesystem::exists("/usr/bin/espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
    EXPECT_FALSE(voices.voiceFor("beltOpenClass", 0));  // not yet: it is being made
    voices.waitIdle();
    auto file = voices.voiceFor("beltOpenClass");
    ASSERT_TRUE(file);
    EXPECT_GT(std::filesystem::file_size(*file), 1000u);
    auto made = std::filesystem::last_write_time(*file);
    // A later run finds it in the cache at its first ask and does not make it again, also when it
    // was queued ahead of need first.
    platform::sdl::VoiceMaker again(sdltest::hints(), dir / "voices");
    EXPECT_EQ(again.voiceFor("beltOpenClass"), file);
    again.waitIdle();
    EXPECT_EQ(std::filesystem::last_write_time(*file), made);
    platform::sdl::VoiceMaker third(sdltest::hints(), dir / "voices");
    third.prefetch({{"beltOpenClass", 0}});
    EXPECT_EQ(third.voiceFor("beltOpenClass"), file);
    // Voices made ahead of need are there when asked for.
    again.prefetch({{"cardInClass", 0}, {"beltOpenClass", 0}});
    again.waitIdle();
    EXPECT_TRUE(again.voiceFor("cardInClass"));
}

// What the device plays while it lives, recorded by SDL's disk audio driver: made before the mixer
// opens the device, read after it has closed it.
class DiskRecording {
public:
    explicit DiskRecording(std::filesystem::path file) : file_(std::move(file)) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    ~DiskRecording() {
        sdltest::useHeadlessDrivers();
        unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskRecording(const DiskRecording&) = delete;
    DiskRecording& operator=(const DiskRecording&) = delete;

    // Waits until `ms` have been recorded (at most 20 s): the disk driver runs a little slower
    // than the clock.
    void waitForMs(int64_t ms) const {
        const auto enough = static_cast<uintmax_t>(4 * 48 * ms);
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20); std::chrono::steady_clock::now() < until;) {
            std::error_code ec;
            if (std::filesystem::file_size(file_, ec) >= enough) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The ms recorded so far.
    [[nodiscard]] double recordedMs() const {
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(file_, ec);
        return ec ? 0 : static_cast<double>(bytes) / (4 * 48);
    }
    // The left channel of the 48 kHz stereo 16-bit frames, from the first sound on (a wave's first
    // sample may be 0: the one before it is kept), and the ms of silence before that; empty when
    // nothing was heard.
    [[nodiscard]] std::vector<int16_t> heard(double* silentMs = nullptr) const {
        std::string bytes = sdltest::slurp(file_);
        std::vector<int16_t> left(bytes.size() / 4);
        for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + 4 * i, 2);
        auto first = std::find_if(left.begin(), left.end(), [](int16_t v) { return v != 0; });
        if (first == left.end()) return {};
        if (first != left.begin()) --first;
        if (silentMs) *silentMs = static_cast<double>(first - left.begin()) / 48;
        return {first, left.end()};
    }

private:
    std::filesystem::path file_;
};

// The loudest sample of [fromMs, toMs) after `start` (48 frames a ms).
int loudest(const std::vector<int16_t>& pcm, size_t start, int fromMs, int toMs) {
    int most = 0;
    for (size_t i = start + static_cast<size_t>(fromMs) * 48; i < std::min(pcm.size(), start + static_cast<size_t>(toMs) * 48); ++i)
        most = std::max(most, std::abs(static_cast<int>(pcm[i])));
    return most;
}

// The left channel of a WAV file taken to the device's format by SDL's older converter
// (SDL_AudioCVT), a reference apart from the mixer's own reading.
std::vector<int16_t> convertedByCvt(const std::filesystem::path& file) {
    SDL_AudioSpec source{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &buf, &len)) return {};
    SDL_AudioCVT cvt{};
    SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, 2, 48000);
    std::vector<Uint8> data(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(data.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = data.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
    std::vector<int16_t> left(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / 4);
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], data.data() + 4 * i, 2);
    return left;
}

// A stand-in for espeak-ng: writes a fixed loud WAV (a square wave of 900 ms) as the voice, but
// while the file "hold" exists it touches "started" and waits.
struct HeldSpeaker {
    std::filesystem::path dir, program;
    explicit HeldSpeaker(const std::filesystem::path& folder) : dir(folder), program(folder / "speaker") {
        writeWav(dir / "voice.wav", 900);
        const std::string d = dir.string();
        std::ofstream(program) << "#!/bin/sh\nif [ -e '" << d << "/hold' ]; then touch '" << d << "/started'; while [ -e '" << d
                               << "/hold' ]; do sleep 0.01; done; fi\ncp '" << d << "/voice.wav' \"$2\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        std::ofstream(dir / "hold") << "";
    }
    [[nodiscard]] bool waitStarted() const {
        for (int i = 0; i < 3000 && !std::filesystem::exists(dir / "started"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(dir / "started");
    }
    void letGo() const { std::filesystem::remove(dir / "hold"); }
};

// A standby loop asked for on a fresh cache starts on the tone (160 ms, then silence); its voice,
// held until the loop has played its first repeat and some of the next, is said from the repeat
// after the one playing when it was made, as the recorded output shows. Played at an offset, every
// repeat is the rest of the sound from the offset, tone and voice alike.
class LoopOnTheTone : public MixerAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoopOnTheTone, SaysItsVoiceFromTheNextRepeat) {
    auto dir = sdltest::scratch();
    constexpr int kDurationMs = 1000;
    const int offsetMs = GetParam(), repeatMs = kDurationMs - offsetMs;
    HeldSpeaker speaker(dir);
    double letGoMs = 0, readyMs = 0;  // recorded when the voice was let go, and once it was ready
    std::filesystem::path voiceFile;
    std::vector<int16_t> pcm;
    double silentMs = 0;
    {
        DiskRecording recording(dir / "out.raw");
        {
            platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string());
            MixerAudio audio(&voices);
            SoundClass loop{"testStandbyWaitingLoopSoundClass", "f.json", kDurationMs, ""};
            ASSERT_TRUE(audio.play(1, loop, offsetMs, 9999));
            EXPECT_EQ(audio.tonesPlayed(), 1);
            EXPECT_TRUE(speaker.waitStarted());
            recording.waitForMs(repeatMs * 5 / 4);
            letGoMs = recording.recordedMs();
            speaker.letGo();
            voices.waitIdle();  // made, and handed to the loop
            readyMs = recording.recordedMs();
            // Two repeats past the one due to say the voice.
            recording.waitForMs(static_cast<int64_t>(readyMs) + 3 * repeatMs);
            audio.stop(1);
            voiceFile = voices.voiceFor(loop.name, loop.durationMs).value_or("");
        }
        pcm = recording.heard(&silentMs);
    }
    ASSERT_FALSE(pcm.empty()) << "nothing was heard";
    const int repeats = static_cast<int>(pcm.size() / static_cast<size_t>(48 * repeatMs));
    ASSERT_GE(repeats, 4);
    auto at = [&](int k) { return static_cast<size_t>(k) * 48 * static_cast<size_t>(repeatMs); };
    // The tone sounds for the first 160 ms of the sound, of which the offset is not heard.
    auto isTone = [&](int k) {
        return loudest(pcm, at(k), 0, 150 - offsetMs) > 3000 && loudest(pcm, at(k), 170 - offsetMs, repeatMs - 5) == 0;
    };
    auto isVoice = [&](int k) { return loudest(pcm, at(k), 250 - offsetMs, repeatMs) > 1000; };
    int first = 0;
    while (first < repeats && !isVoice(first)) ++first;
    // The voice came while the play was between these points (the device mixes at most a buffer,
    // 21 ms, ahead of what it has recorded): the first repeat said is the first to begin after.
    const double from = letGoMs - silentMs, to = readyMs - silentMs + 22;
    const int earliest = static_cast<int>(std::ceil(from / repeatMs)), latest = static_cast<int>(std::ceil(to / repeatMs));
    ASSERT_GE(earliest, 2) << "the voice was let go too early";
    ASSERT_LT(latest, repeats) << "the voice came too late to be heard";
    EXPECT_GE(first, earliest) << "made while " << from << " to " << to << " ms of the play were mixed";
    EXPECT_LE(first, latest) << "made while " << from << " to " << to << " ms of the play were mixed";
    for (int k = first; k < repeats; ++k) EXPECT_TRUE(isVoice(k)) << "repeat " << k << " is not the voice";
    for (int k = 0; k < first; ++k) EXPECT_TRUE(isTone(k)) << "repeat " << k << " is neither";

    // What is said is the voice file from the offset, at its pitch and pace: the repeat follows
    // SDL's own conversion of the file to the device's format closely.
    ASSERT_FALSE(voiceFile.empty());
    const auto converted = convertedByCvt(voiceFile);
    const size_t skip = static_cast<size_t>(offsetMs) * 48;
    ASSERT_GT(converted.size(), skip) << voiceFile.string() << " does not convert";
    const size_t n = std::min(converted.size() - skip, at(1));
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = pcm[at(first) + i], y = converted[skip + i];
        xy += x * y, xx += x * x, yy += y * y;
    }
    EXPECT_GT(xy / std::sqrt(xx * yy), 0.95) << "the repeat is not the voice file";
}

// From the sound's start, and from 60 ms into it (inside the tone).
INSTANTIATE_TEST_SUITE_P(Offsets, LoopOnTheTone, ::testing::Values(0, 60), [](const auto& info) {
    return "Offset" + std::to_string(info.param) + "ms";
});

// A sound file is heard for its own length, taken to the device's rate, then silence to the sound's
// duration, at which the next repeat begins.
TEST_F(MixerAudioTest, ASoundFileIsHeardForItsLengthThenSilenceToTheDuration) {
    struct Case {
        uint32_t rate;
        uint16_t channels;
    } cases[] = {{22050, 1}, {44100, 2}, {48000, 1}};
    for (const Case& c : cases) {
        auto dir = sdltest::scratch();
        writeWav(dir / "wave.wav", 200, c.rate, c.channels);
        std::vector<int16_t> pcm;
        {
            DiskRecording recording(dir / "out.raw");
            {
                MixerAudio audio(nullptr);
                ASSERT_TRUE(audio.play(1, SoundClass{"waveClass", "f.json", 300, (dir / "wave.wav").string()}, 0, 2));
                recording.waitForMs(900);
            }
            pcm = recording.heard();
        }
        const std::string what = std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels";
        ASSERT_GE(pcm.size(), 48u * 600) << what;
        size_t last = 0;  // the wave's last loud sample in the first repeat
        for (size_t i = 0; i < 48 * 300; ++i)
            if (std::abs(pcm[i]) > 4000) last = i;
        EXPECT_NEAR(static_cast<double>(last) / 48, 200, 1) << what;
        EXPECT_LT(loudest(pcm, 0, 202, 299), 100) << what;
        EXPECT_GT(loudest(pcm, 0, 300, 305), 4000) << what << ": the second repeat";
        EXPECT_LT(loudest(pcm, 0, 502, 599), 100) << what;
    }
}

// A voice file on disk that does not decode, or at a rate that SDL's converter cannot take, is told
// to the voice maker and the sound plays its tone; one no longer than a WAV header (left empty, say)
// the voice maker sees as broken without a decode.
TEST_F(MixerAudioTest, AVoiceFileThatDoesNotDecodeIsToldToTheVoiceMakerAndTheToneIsPlayed) {
    if (!std::filesystem::exists("/usr/bin/espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    auto dir = sdltest::scratch();
    const SoundClass sound{"testDamagedVoiceSoundClass", "f.json", 800, ""};
    std::filesystem::path file;
    {
        platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
        (void)voices.voiceFor(sound.name, sound.durationMs);
        voices.waitIdle();
        file = voices.voiceFor(sound.name, sound.durationMs).value_or("");
    }
    ASSERT_FALSE(file.empty());
    struct Case {
        std::string bytes;
        int told;  // voice files the mixer found not to decode
    };
    for (const Case& c : {Case{"RIFF....WAVEfmt " + std::string(200, '?'), 1}, Case{keptSoundFile("wav_rate_5mhz"), 1}, Case{"", 0}}) {
        const std::string& bytes = c.bytes;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
        MixerAudio audio(&voices);
        ASSERT_TRUE(audio.play(1, sound, 0, 1));
        EXPECT_EQ(audio.undecodableVoices(), c.told) << bytes.size() << " bytes";
        EXPECT_EQ(audio.tonesPlayed(), 1) << bytes.size() << " bytes";
        EXPECT_EQ(audio.sounding(), 1);
    }
}

// However a loop and its voice are let go (stopped, played out and its channel taken again, or
// the mixer closed while it sounds), nothing they held is read after (the sanitizer build judges).
TEST_F(MixerAudioTest, LoopsAreLetGoSafelyInAnyOrder) {
    if (!std::filesystem::exists("/usr/bin/espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed";
    auto dir = sdltest::scratch();
    platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
    const SoundClass stopped{"testStoppedLoopSoundClass", "f.json", 300, ""};
    const SoundClass closed{"testClosedLoopSoundClass", "f.json", 300, ""};
    const SoundClass played{"testPlayedLoopSoundClass", "f.json", 300, ""};
    {
        MixerAudio audio(&voices);
        ASSERT_TRUE(audio.play(1, stopped, 0, 9999));
        ASSERT_TRUE(audio.play(2, closed, 100, 9999));
        ASSERT_TRUE(audio.play(3, played, 0, 2));
        EXPECT_EQ(audio.tonesPlayed(), 3);
        voices.waitIdle();  // each voice is handed to its loop while it sounds
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        audio.stop(1);
        audio.finished(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(900));  // the third has played out
        EXPECT_EQ(audio.sounding(), 1);
        // New plays take the first and third channels again; the second is closed with the mixer.
        ASSERT_TRUE(audio.play(4, stopped, 0, 9999));
        ASSERT_TRUE(audio.play(5, played, 0, 9999));
        EXPECT_EQ(audio.tonesPlayed(), 3) << "the voices are now ready";
        EXPECT_EQ(audio.sounding(), 3);
        audio.stop(4);
    }
}

// A voice decoded on the voice maker's worker for a loop that waited on its tone is kept: the
// sound's next play says it without reading its file again (damaged here, so a read would fail).
TEST_F(MixerAudioTest, AVoiceDecodedForAWaitingLoopIsKeptForTheNextPlay) {
    auto dir = sdltest::scratch();
    HeldSpeaker speaker(dir);
    speaker.letGo();
    platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices", speaker.program.string());
    MixerAudio audio(&voices);
    const SoundClass loop{"testKeptLoopSoundClass", "f.json", 500, ""};
    ASSERT_TRUE(audio.play(1, loop, 0, 9999));
    voices.waitIdle();  // made, decoded and handed to the loop
    audio.stop(1);
    auto file = voices.voiceFor(loop.name, loop.durationMs);
    ASSERT_TRUE(file);
    std::ofstream(*file, std::ios::binary | std::ios::trunc) << "RIFF....WAVEfmt " << std::string(200, '?');
    ASSERT_TRUE(audio.play(2, loop, 0, 1));
    EXPECT_EQ(audio.tonesPlayed(), 1) << "the second play is the voice";
    EXPECT_EQ(audio.undecodableVoices(), 0) << "the voice file was read again";
    EXPECT_TRUE(audio.cached(loop.name));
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
        platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
        voices.prefetch(wanted);
        voices.waitIdle();
    }

    platform::sdl::VoiceMaker voices(sdltest::hints(), dir / "voices");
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
