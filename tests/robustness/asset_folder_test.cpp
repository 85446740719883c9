// The user's asset folders: the library folder and the sounds folder may hold anything a user
// drops there; what cannot be used is told with its file, and nothing waits on a special file.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/launch.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty folder of that name under the system's temporary directory. The process id in the
// path keeps two test runs at the same time apart, and whatever an earlier call with the same name
// left is removed first.
fs::path freshFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("cardbelt_robustness_" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(Robustness_AssetFolder, ALibraryFileThatIsAPipeOrAFolderIsRefusedAtOnce) {
    for (const char* kind : {"pipe", "folder"}) {
        fs::path folder = freshFolder(std::string("library_") + kind);
        // A good library file stands beside the bad one, so the refusal has to name b.json itself.
        std::ofstream(folder / "a.json") << R"({"clips": {"a": {}}})";
        if (std::string(kind) == "pipe") ASSERT_EQ(mkfifo((folder / "b.json").c_str(), 0600), 0);
        else fs::create_directories(folder / "b.json");
        platform::Library library;
        try {
            // Opening a pipe for reading blocks until somebody writes to it, so a loader that
            // opened b.json would hang here rather than fail.
            library.loadFolder(folder);
            ADD_FAILURE() << kind << " taken";
        } catch (const platform::LibraryError& e) {
            EXPECT_EQ(std::string(e.what()), (folder / "b.json").string() + ": cannot be read (not a file)");
        }
    }
}

TEST(Robustness_AssetFolder, SoundFilesNoSoundPlaysAreToldAndSpecialFilesArePassedOver) {
    fs::path folder = freshFolder("sounds");
    // The content is no sound data: what is expected below follows from names and file kinds
    // alone.
    for (const char* name : {"probeSound.wav", "typoSound.wav", "probeSound.mp3", "readme.txt"}) std::ofstream(folder / name) << "x";
    fs::create_directories(folder / "folderSound.wav");
    ASSERT_EQ(mkfifo((folder / "otherSound.ogg").c_str(), 0600), 0);  // opening it would wait forever

    platform::Library library;
    library.setAudioFolder(folder);
    library.loadString(R"({"sounds": {"probeSoundClass": {"durationMs": 10}, "otherSoundClass": {"durationMs": 10},
                                      "folderSoundClass": {"durationMs": 10}}})",
                       "notes.json");
    // A file serves the sound named by its stem plus "Class", so probeSound.wav goes to
    // probeSoundClass.
    EXPECT_EQ(library.soundClass("probeSoundClass")->audioFile, (folder / "probeSound.wav").string());
    EXPECT_EQ(library.soundClass("otherSoundClass")->audioFile, "") << "a pipe is no sound file";
    EXPECT_EQ(library.soundClass("folderSoundClass")->audioFile, "");
    // The whole list is compared, order included: the text file, the folder and the pipe leave no
    // note.
    EXPECT_EQ(library.audioFolderNotes(),
              (std::vector<std::string>{(folder / "probeSound.mp3").string() + ": only .wav and .ogg files are played; not used",
                                        (folder / "typoSound.wav").string() + ": no sound is named typoSoundClass; not used"}));
    platform::SilentAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    EXPECT_EQ(library.validate(stage), library.audioFolderNotes());
    // The programs say them, one line each under their name.
    std::vector<std::string> told;
    platform::diagnostics::setSink([&](const std::string& line) { told.push_back(line); });
    app::validateLibrary(library, stage);
    // The sink holds a reference to the local `told`, so it is taken out before the test ends; a
    // line sent later would write into a dead vector.
    platform::diagnostics::setSink({});
    // This one is an ASSERT because told[1] is read next.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].rfind("cardbelt: " + (folder / "typoSound.wav").string() + ": no sound is named", 0), 0u) << told[1];
}

}  // namespace
