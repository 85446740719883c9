/*
 * Writes one fuzz input as a sound file in a scratch folder named after the process id, then
 * checks it in two stages. First the library must fill in audioFile for exactly those names the
 * table marks as taken; then the mixer must start three plays of the resulting SoundClass. A fault
 * comes back as text, while an empty input or a machine without an audio device gives the empty
 * result.
 */
#include "harness_sound.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/clip_class.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/stage.h"

namespace harness {

std::string feedSoundFile(std::string_view data) {
    struct Name {
        const char* file;
        bool taken;  // the library gives it to probeSoundClass
    };
    static const Name names[] = {
        {"probeSound.wav", true}, {"probeSound.ogg", true}, {"probeSound.WAV", false},
        {"probe.wav", false},     {"probeSound.mp3", false}, {"probeSoundClass.wav", false},
    };
    if (data.empty()) return {};
    // Every byte value lands on one of the six names: 65 gives 65 % 6 = 5, probeSoundClass.wav.
    const Name& name = names[static_cast<unsigned char>(data[0]) % std::size(names)];
    data.remove_prefix(1);

    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("cardbelt_sound_harness_" + std::to_string(getpid())) / "sounds";
    std::error_code ec;
    // An earlier input in this process may have left a file under another name, which would spoil
    // the audioFile check below.
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::ofstream(folder / name.file, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));

    platform::Library library;
    library.setAudioFolder(folder);
    platform::SilentAudio silent;
    platform::headless::ScriptedHttp http;
    try {
        library.loadString(R"({"sounds": {"probeSoundClass": {"durationMs": 400}, "otherClass": {"durationMs": 50}}})",
                           "fuzz.json");
        platform::Stage stage(library, silent, http);
        // The folder's notes are told as the programs tell them.
        for (const auto& note : library.validate(stage)) platform::diagnostics::say(note);
    } catch (const std::exception& e) {
        return std::string("the library refused a sounds folder: ") + e.what();
    }
    const platform::SoundClass* sound = library.soundClass("probeSoundClass");
    if (!sound) return "the sound is missing";
    if (name.taken != !sound->audioFile.empty())
        return std::string(name.file) + (name.taken ? " was not taken up" : " was taken up for probeSoundClass");

    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<platform::sdl::MixerAudio> mixer;
    try {
        mixer = std::make_unique<platform::sdl::MixerAudio>(nullptr);
    } catch (const std::exception&) {
        return {};  // no audio device at all: nothing to feed
    }
    // The offsets fall at the start, inside and far past the declared 400 ms; even the play at
    // 9000 must report a start.
    if (!mixer->play(1, *sound, 0, 3) || !mixer->play(2, *sound, 150, 1) || !mixer->play(3, *sound, 9000, 1))
        return "a play did not start";
    mixer->stop(1);
    mixer->finished(2);
    mixer->stop(3);
    return {};
}

}  // namespace harness
