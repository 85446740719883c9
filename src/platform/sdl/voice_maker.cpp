#include "voice_maker.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace platform::sdl {

std::string spokenWords(std::string_view name) {
    if (name.size() > 5 && name.ends_with("Class")) name.remove_suffix(5);
    auto kind = [&](size_t i) {
        if (i >= name.size()) return ' ';
        unsigned char u = static_cast<unsigned char>(name[i]);
        return std::isdigit(u) ? 'd' : std::isupper(u) ? 'u' : std::isalpha(u) ? 'l' : ' ';
    };
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char k = kind(i);
        if (k == ' ') continue;
        char prev = i ? kind(i - 1) : ' ';
        // A new word: after a separator, on a change of kind (but an upper-case letter keeps the
        // lower-case ones after it), and at the last capital of an acronym ("BGMLoop").
        bool starts = prev == ' ' || (k != prev && !(k == 'l' && prev == 'u')) ||
                      (k == 'u' && prev == 'u' && kind(i + 1) == 'l');
        if (starts && !out.empty()) out += ' ';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return out;
}

std::filesystem::path voiceCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cardbelt" / "voices";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "cardbelt" / "voices";
    return {};
}

namespace {
// The program's full path: as given when it holds a slash, else the first match on PATH.
std::string findProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : std::string{};
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}
}  // namespace

VoiceMaker::VoiceMaker(std::filesystem::path folder, std::string program)
    : folder_(std::move(folder)), program_(findProgram(program)) {
    worker_ = std::thread([this] { work(); });
}

VoiceMaker::~VoiceMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

std::filesystem::path VoiceMaker::fileOf(const std::string& soundName) const {
    std::string safe;
    for (char c : soundName) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
    return folder_ / (safe + ".wav");
}

std::optional<std::filesystem::path> VoiceMaker::voiceFor(const std::string& soundName) {
    std::lock_guard lock(mutex_);
    auto it = states_.find(soundName);
    if (it != states_.end()) {
        if (it->second == State::Ready) return fileOf(soundName);
        if (it->second == State::Pending) {
            // Wanted now: move it to the front if it is only waiting as a prefetch.
            auto q = std::find(queue_.begin(), queue_.end(), soundName);
            if (q != queue_.end() && q != queue_.begin()) {
                queue_.erase(q);
                queue_.push_front(soundName);
            }
        }
        return std::nullopt;
    }
    if (folder_.empty() || program_.empty()) {
        states_[soundName] = State::Failed;
        return std::nullopt;
    }
    states_[soundName] = State::Pending;
    queue_.push_front(soundName);
    wake_.notify_one();
    return std::nullopt;
}

void VoiceMaker::prefetch(const std::vector<std::string>& soundNames) {
    std::lock_guard lock(mutex_);
    if (folder_.empty() || program_.empty()) return;
    for (const auto& name : soundNames) {
        if (states_.count(name)) continue;
        states_[name] = State::Pending;
        queue_.push_back(name);
    }
    wake_.notify_one();
}

void VoiceMaker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void VoiceMaker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        auto file = fileOf(name);
        std::error_code ec;
        bool ok = std::filesystem::is_regular_file(file, ec);  // made by an earlier run
        if (!ok) {
            std::filesystem::create_directories(folder_, ec);
            auto part = file;
            part += ".part";
            ok = speak(spokenWords(name), part);
            if (ok) std::filesystem::rename(part, file, ec);
            if (ec) ok = false;
            if (!ok) std::filesystem::remove(part, ec);
        }
        lock.lock();
        if (!ok && !warned_) {
            warned_ = true;
            std::cerr << "cardbelt: could not make a spoken placeholder with " << program_ << " in " << folder_.string()
                      << "; such sounds play as tones\n";
        }
        states_[name] = ok ? State::Ready : State::Failed;
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

bool VoiceMaker::speak(const std::string& words, const std::filesystem::path& out) {
    if (words.empty()) return false;
    std::string outPath = out.string();
    // Everything the child needs is prepared before fork: after it only exec-safe calls run.
    std::vector<std::string> args = {program_, "-w", outPath, "-s", "165", words};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
    pid_t pid = fork();
    if (pid < 0) {
        if (devnull >= 0) close(devnull);
        return false;
    }
    if (pid == 0) {
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (devnull >= 0) close(devnull);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(out, ec) > 44 && !ec;
}

}  // namespace platform::sdl
