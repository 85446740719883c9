#pragma once
// The asset library: clip classes and sounds by name, loaded from data files, with the behaviour
// classes registered under their names.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clip.h"
#include "clip_class.h"
#include "fixed_names.h"
#include "sound.h"

namespace platform {

struct Table;
using BehaviourFactory = std::function<std::shared_ptr<Clip>(ClipInit)>;

class Library {
public:
    // Binds a behaviour to a name: clip classes of that name, or whose data names it as their
    // behaviour, are made by the factory. A later registration under one name replaces the earlier.
    // `names` are what it reaches by fixed names; a class T given to registerClass declares them
    // with a static `platform::FixedNames fixedNames()` when it has any.
    void registerBehaviour(const std::string& name, BehaviourFactory factory, FixedNames names = {});
    template <class T>
    void registerClass(const std::string& name) {
        FixedNames names;
        if constexpr (requires { T::fixedNames(); }) names = T::fixedNames();
        registerBehaviour(name, [](ClipInit init) { return std::make_shared<T>(std::move(init)); }, std::move(names));
    }

    // Reads every *.json file of the folder, in name order (LibraryError naming file, class and
    // field on the first problem). Tables that families name are read relative to the file.
    void loadFolder(const std::filesystem::path& folder);
    void loadFile(const std::filesystem::path& file);
    // Loads data given as text, as if read from `file` (tables it names are found beside it).
    void loadString(const std::string& data, const std::filesystem::path& file);
    // Adds classes directly (tests and generated families).
    void addClip(ClipClass cls);
    void addSound(SoundClass cls);
    // Marks a name as an entry that is not a class: making it gives nothing.
    void addValue(const std::string& name);
    // Where real sound files may live; a file named after a sound (without "Class", .wav or .ogg)
    // becomes that sound's audioFile.
    void setAudioFolder(const std::filesystem::path& folder) { audioFolder_ = folder; }
    // One line for each file of the audio folder that no sound plays ("<file>: <why>; not used"):
    // a .wav or .ogg named after no sound, or a sound's name with another extension.
    [[nodiscard]] std::vector<std::string> audioFolderNotes() const;
    // The table in `path`, read the first time it is asked for and shared after that, so a table
    // that families and behaviours both use is read once. LibraryError as platform::readTable.
    [[nodiscard]] std::shared_ptr<const Table> table(const std::filesystem::path& path) const;

    // Checks the loaded data as a whole: every placed child's class exists, no class places
    // itself or makes more than maxTreeClips clips, every behaviour named is registered, and every
    // class with a behaviour holds what the behaviour reaches by fixed names and can be made (its
    // bindings match its data). Throws LibraryError naming file, class and field (or name).
    // Returns the audio folder's notes (audioFolderNotes), for the program to tell its user.
    std::vector<std::string> validate(Stage& stage) const;
    // The most clips one class's timeline may make, with all its placed children's, on all frames.
    static constexpr uint64_t maxTreeClips = 100000;

    // Every sound that a registered behaviour declares among its fixed names.
    [[nodiscard]] std::vector<std::string> fixedSoundNames() const;

    [[nodiscard]] bool has(std::string_view name) const;
    [[nodiscard]] const ClipClass* clipClass(std::string_view name) const;
    [[nodiscard]] const SoundClass* soundClass(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> clipNames() const;
    [[nodiscard]] std::vector<std::string> soundNames() const;

    // Makes a new clip of the class, built on its first frame, its first frame's script not yet
    // run (it runs when the clip is put in a container). AssetNotFound when the name has no
    // entry; null when the entry is not a clip class.
    [[nodiscard]] std::shared_ptr<Clip> makeClip(Stage& stage, std::string_view name) const;
    // A new sound object. AssetNotFound when the name has no entry; null when it is not a sound.
    [[nodiscard]] SoundPtr makeSound(Stage& stage, std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const ClipClass>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const SoundClass>, std::less<>> sounds_;
    std::map<std::string, bool, std::less<>> values_;
    struct Behaviour {
        BehaviourFactory factory;
        FixedNames names;
    };
    void checkFixedNames(const ClipClass& cls, const std::string& behaviour, const FixedNames& names) const;

    std::map<std::string, Behaviour, std::less<>> behaviours_;
    std::filesystem::path audioFolder_;
    mutable std::map<std::filesystem::path, std::shared_ptr<const Table>> tables_;  // by canonical path
};

}  // namespace platform
