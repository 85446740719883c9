#pragma once
// A small headless world for runtime tests: a fixture library given as JSON, a stage, and a
// probe behaviour that writes every frame script it runs into one shared journal.
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_app.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace testing_world {

using Journal = std::vector<std::string>;

// Writes "<instance or class>@<frame>" for every frame script it runs.
class Probe : public platform::Clip {
public:
    Probe(platform::ClipInit init, Journal* journal) : Clip(std::move(init)) {
        for (int f = 1; f <= totalFrames(); ++f)
            onFrame(f, [this, journal, f] { journal->push_back((name.empty() ? className() : name) + "@" + std::to_string(f)); });
    }
};

struct World : test_support::HeadlessApp {
    Journal journal;

    // `json` is a library data file; every class named in `probes` gets the probe behaviour.
    explicit World(const std::string& json, std::vector<std::string> probes = {}) {
        for (const auto& p : probes)
            library.registerBehaviour(p, [this](platform::ClipInit init) { return std::make_shared<Probe>(std::move(init), &journal); });
        library.loadString(json, "fixture.json");
        openStage();
        stage->setObserver(&log);
    }

    platform::Clip& start(const std::string& rootClass) { return stage->start(rootClass); }
    platform::Clip& root() { return *stage->root(); }
    template <class T = platform::Clip>
    T& at(const std::string& dottedPath) {
        platform::DisplayObject* o = stage->root();
        size_t start = 0;
        while (o && start <= dottedPath.size() && !dottedPath.empty()) {
            size_t dot = dottedPath.find('.', start);
            auto* c = dynamic_cast<platform::Container*>(o);
            o = c ? c->getChildByName(dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start)) : nullptr;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        auto* t = dynamic_cast<T*>(o);
        if (!t) throw std::runtime_error("no clip at " + dottedPath);
        return *t;
    }
    // The log lines that contain `needle`.
    std::vector<std::string> logWith(const std::string& needle) const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.find(needle) != std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace testing_world
