/*
 * Keeps the ordered child list and each child's parent link in step. Adding, moving and replacing
 * go through insertChild, and only then startChild, so a clip's first script finds itself already
 * in place. Removal goes through detachAt, which drops the whole subtree but hands the child to
 * the stage, so code still running in it keeps a live object.
 */
#include "container.h"

#include <algorithm>

#include "clip.h"
#include "stage.h"

namespace platform {

void Container::addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: no child");
    if (dropped_) stage_->noteDroppedReach(*this, "child added");
    if (child->dropped_) throw std::logic_error("addChildAt: " + child->name + " was removed and cannot come back");
    // The walk starts at this container itself, so both self-insertion and inserting an ancestor
    // are refused before any list changes.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("addChildAt: a clip cannot hold itself");
    // The child leaves the list before it is reinserted, so the end moves down by one: with 3
    // children, addChild passes 3, which becomes 2, the end of the remaining two.
    if (child->parent_ == this && index == numChildren()) index = numChildren() - 1;
    if (child->parent_) {
        Container* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        old->children_.erase(it);
        child->parent_ = nullptr;
        // From here it counts as code-added, so the depth search in Clip::buildStructure passes
        // over it.
        child->placementIndex_ = -1;
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index " + std::to_string(index));
    insertChild(child, index);
    startChild(*child);
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, int index) {
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

void Container::startChild(DisplayObject& child) {
    // A clip that already ran its first frame is not pending, so moving it between containers does
    // not rerun that script.
    if (auto* clip = dynamic_cast<Clip*>(&child); clip && clip->pending()) clip->start();
}

void Container::removeChild(DisplayObject& child) { removeChildAt(getChildIndex(child)); }

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw ChildNotFound(path() + " has no child at index " + std::to_string(index));
    detachAt(index);
}

void Container::detachAt(int index) {
    // This local reference keeps the child alive once the list lets go of it.
    auto child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->markDropped();
    stage_->keepUntilEventEnds(std::move(child));
}

void Container::replaceChildAt(int index, std::shared_ptr<DisplayObject> fresh) {
    if (index < 0 || index >= numChildren()) throw ChildNotFound(path() + " has no child at index " + std::to_string(index));
    if (!fresh || fresh->parent_ || fresh->dropped_) throw std::invalid_argument("replaceChildAt: the new child must be free");
    // The old child is pushed up to index + 1 and detached from there; fresh starts last, when its
    // script can no longer see the old one.
    insertChild(fresh, index);
    detachAt(index + 1);
    startChild(*fresh);
}

int Container::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    throw ChildNotFound(path() + ": " + (child.name.empty() ? "the object" : child.name) + " is not its child");
}

void Container::setChildIndex(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index " + std::to_string(index));
    auto held = children_[from];
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A.
    children_.insert(children_.begin() + index, std::move(held));
}

void Container::swapChildren(DisplayObject& first, DisplayObject& second) {
    int a = getChildIndex(first);
    int b = getChildIndex(second);
    std::swap(children_[a], children_[b]);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

DisplayObject* Container::getChildByName(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

std::string Container::noChild(std::string_view childName) const {
    return path() + " has no child \"" + std::string(childName) + "\"";
}

void Container::markDropped() {
    DisplayObject::markDropped();
    // Descendants keep their parent links; only the flag spreads, through each nested container's
    // own override.
    for (auto& c : children_) c->markDropped();
}

}  // namespace platform
