// Frame steps:
// 1. Entering a frame first changes the structure: children placed on the new frame but not the
//    old are made fresh (on their first frame, not yet started); children not placed on the new
//    frame are removed; children placed on both stay, taking the new frame's placement only where
//    the timeline has a key for it.
// 2. Then the clip's own scripts for that frame run.
// 3. Then each newly made child that is still in place and not yet started runs its first turn,
//    in pre-order: the script of the frame it is on at that moment.
// A go-to on a clip not yet started only moves it; going to the frame on show does nothing.
#include "clip.h"

#include <stdexcept>

#include "library.h"
#include "stage.h"

namespace platform {

const ChildKey& Placement::keyAt(int frame) const {
    const ChildKey* best = &keys.front();
    for (const auto& k : keys)
        if (k.frame <= frame) best = &k;
    return *best;
}

std::optional<int> ClipClass::frameOf(std::string_view label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

std::string ClipClass::labelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, f] : labels)
        if (f <= frame && f > bestFrame) {
            best = label;
            bestFrame = f;
        }
    return best;
}

const Placement* ClipClass::placement(std::string_view instanceName) const {
    for (const auto& p : placements)
        if (p.name == instanceName) return &p;
    return nullptr;
}

Clip::Clip(ClipInit init) : Container(*init.stage), cls_(std::move(init.cls)) {
    placed_.resize(cls_->placements.size());
    frame_ = 1;
    playing_ = cls_->frames > 1;
    madeInTick = stage_->ticksDone();
    stage_->clipMade();
    buildStructure(0, 1, nullptr);
}

Clip::~Clip() { stage_->clipFreed(); }

int Clip::checkFrame(int frame) const {
    if (frame < 1 || frame > cls_->frames)
        throw std::out_of_range(cls_->name + " has no frame " + std::to_string(frame));
    return frame;
}

int Clip::resolve(std::string_view label) const {
    auto f = cls_->frameOf(label);
    if (!f) throw UnknownLabel(cls_->name, std::string(label));
    return *f;
}

void Clip::gotoAndStop(int frame) {
    checkFrame(frame);
    playing_ = false;
    enterFrame(frame);
}
void Clip::gotoAndStop(std::string_view label) { gotoAndStop(resolve(label)); }
void Clip::gotoAndPlay(int frame) {
    checkFrame(frame);
    playing_ = true;
    enterFrame(frame);
}
void Clip::gotoAndPlay(std::string_view label) { gotoAndPlay(resolve(label)); }

void Clip::advance() { enterFrame(frame_ == cls_->frames ? 1 : frame_ + 1); }

void Clip::onFrame(int frame, std::function<void()> script) { scripts_[checkFrame(frame)].push_back(std::move(script)); }
void Clip::onFrame(std::string_view label, std::function<void()> script) { onFrame(resolve(label), std::move(script)); }

namespace {
std::string placesNoChild(const ClipClass& cls, std::string_view instanceName) {
    return "class " + cls.name + " places no child \"" + std::string(instanceName) + "\"";
}
}  // namespace

void Clip::expectChild(std::string_view instanceName) const {
    if (!cls_->placement(instanceName)) throw ChildNotFound(placesNoChild(*cls_, instanceName));
}

std::string Clip::noChild(std::string_view childName) const {
    if (onStage()) return Container::noChild(childName);
    const std::string name(childName);
    if (!cls_->placement(childName)) return placesNoChild(*cls_, childName);
    if (!getChildByName(childName)) return "class " + cls_->name + " has no child \"" + name + "\" on frame " + std::to_string(frame_);
    return "class " + cls_->name + ": its child \"" + name + "\" is not of the kind reached";
}

void Clip::drawAs(const ClipClass* standIn, bool withChildren) {
    if (standIn && !standIn->placements.empty())
        throw std::invalid_argument(className() + " cannot be drawn as " + standIn->name + ", which places children");
    standIn_ = standIn;
    standInChildren_ = standIn && withChildren;
}

bool Clip::hitsOwnDrawing(Point local) const {
    for (const auto& s : drawnClass().shapes) {
        if (!s.hit || !s.shownOn(drawnFrame())) continue;
        double dx = local.x - s.x, dy = local.y - s.y;
        if (dx < 0 || dy < 0 || dx > s.w || dy > s.h) continue;
        if (s.kind != Shape::Kind::Ellipse) return true;
        double rx = s.w / 2, ry = s.h / 2;
        double ex = (dx - rx) / rx, ey = (dy - ry) / ry;
        if (ex * ex + ey * ey <= 1) return true;
    }
    return false;
}

void Clip::enterFrame(int target) {
    if (dropped_) {
        stage_->noteDroppedReach(*this, "go-to");
        return;
    }
    if (target == frame_) return;
    int old = frame_;
    frame_ = target;
    std::vector<std::shared_ptr<Clip>> made;
    buildStructure(old, target, &made);
    if (pending_) return;  // moved only: its script runs at its turn
    runScripts(target);
    startMade(made);
}

void Clip::start() {
    if (!pending_ || dropped_) return;
    pending_ = false;
    // The children that exist now were all made with this clip's frame; take them before the
    // script can change the list.
    std::vector<std::shared_ptr<Clip>> made;
    for (auto& c : children_)
        if (auto clip = std::dynamic_pointer_cast<Clip>(c); clip && clip->pending_) made.push_back(clip);
    runScripts(frame_);
    startMade(made);
}

void Clip::startMade(const std::vector<std::shared_ptr<Clip>>& made) {
    for (auto& c : made)
        if (!dropped_ && c->parent_ == this) c->start();
}

void Clip::runScripts(int frame) {
    if (cls_->stops.count(frame)) playing_ = false;
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto scripts = it->second;  // a script may bind more scripts
    for (auto& script : scripts) {
        if (dropped_) return;
        stage_->guarded(script);
    }
}

void Clip::buildStructure(int oldFrame, int newFrame, std::vector<std::shared_ptr<Clip>>* made) {
    const auto& placements = cls_->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        bool was = oldFrame > 0 && p.covers(oldFrame);
        bool is = p.covers(newFrame);
        auto instance = placed_[i].lock();
        bool ours = instance && instance->parent_ == this;
        if (was && !is) {
            if (ours) removeChild(*instance);
            placed_[i].reset();
        } else if (is && !was) {
            auto child = stage_->makeClip(p.className);
            if (!child) continue;
            child->name = p.name;
            child->placementIndex_ = static_cast<int>(i);
            const ChildKey& k = p.keyAt(newFrame);
            child->matrix = Matrix::translation(k.x, k.y) * Matrix::scaling(k.scaleX, k.scaleY);
            child->visible = k.visible;
            // Depth: below the first child made by a later placement, else above the last earlier one.
            int at = 0;
            for (int j = 0; j < numChildren(); ++j) {
                int pj = children_[j]->placementIndex_;
                if (pj > static_cast<int>(i)) break;
                if (pj >= 0) at = j + 1;
            }
            insertChild(child, at);
            placed_[i] = child;
            if (made) made->push_back(child);
        } else if (is && was && ours) {
            const ChildKey& from = p.keyAt(oldFrame);
            const ChildKey& to = p.keyAt(newFrame);
            if (&from != &to) {
                instance->matrix = Matrix::translation(to.x, to.y) * Matrix::scaling(to.scaleX, to.scaleY);
                instance->visible = to.visible;
            }
        }
    }
}

}  // namespace platform
