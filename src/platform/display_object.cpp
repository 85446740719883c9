#include "display_object.h"

#include "container.h"
#include "stage.h"

namespace platform {

bool DisplayObject::onStage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return !dropped_ && top == stage_->root();
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = matrix;
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix * m;
    return m;
}

std::string DisplayObject::path() const {
    // Parts are gathered leaf first and joined root first, each appended in place.
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* p = this; p && p->parent_; p = p->parent_) chain.push_back(p);
    if (chain.empty()) return ".";
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        const DisplayObject* p = *it;
        if (p->name.empty()) {
            out += '#';
            out += std::to_string(p->parent_->getChildIndex(*p));
        } else {
            out += p->name;
        }
    }
    return out;
}

bool DisplayObject::hasHandlers(PointerType type) const {
    for (const auto& h : handlers_)
        if (h.type == type) return true;
    return false;
}

void DisplayObject::dispatch(PointerEvent& event) {
    // Handlers added while dispatching wait for the next event.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count && !dropped_; ++i) {
        if (handlers_[i].type != event.type) continue;
        event.currentTarget = this;
        auto fn = handlers_[i].fn;  // the list may grow while it runs
        stage_->guarded([&] { fn(event); });
    }
}

void DisplayObject::markDropped() { dropped_ = true; }

}  // namespace platform
