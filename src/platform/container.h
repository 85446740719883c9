#pragma once
// A display object with ordered children. Index 0 is drawn first (bottom).
#include <memory>
#include <string_view>
#include <vector>

#include "display_object.h"
#include "errors.h"

namespace platform {

class Container : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    // Adds on top. A child that has a parent moves here; a dropped child is refused
    // (std::logic_error). A clip that has not run its first frame runs it now.
    void addChild(std::shared_ptr<DisplayObject> child);
    // Inserts at index (0..numChildren), shifting the others up; std::out_of_range otherwise.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes and drops the child (it is kept alive until the current event ends). ChildNotFound
    // when it is not a child of this container.
    void removeChild(DisplayObject& child);
    void removeChildAt(int index);
    // Puts `fresh` at `index` in place of the child there, which is removed and dropped; then
    // `fresh` runs its first frame. Nothing changes when index is out of range (ChildNotFound).
    void replaceChildAt(int index, std::shared_ptr<DisplayObject> fresh);

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    // ChildNotFound when the object is not a child.
    [[nodiscard]] int getChildIndex(const DisplayObject& child) const;
    // Moves a child to index (0..numChildren-1), the others closing up; std::out_of_range otherwise.
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& first, DisplayObject& second);
    // Null when out of range.
    [[nodiscard]] DisplayObject* getChildAt(int index) const;
    // The first child with that instance name, or null.
    [[nodiscard]] DisplayObject* getChildByName(std::string_view name) const;
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // Whether its children are drawn and hit (a clip drawn as a stand-in draws none).
    [[nodiscard]] virtual bool drawsChildren() const { return true; }

    // The child with that name as T; ChildNotFound when absent or of another type.
    template <class T>
    T& child(std::string_view childName) const {
        auto* c = dynamic_cast<T*>(getChildByName(childName));
        if (!c) throw ChildNotFound(noChild(childName));
        return *c;
    }
    // The descendant at a path of instance names joined by "." (as fixed names give them), as T;
    // ChildNotFound at the first step that is absent or of another type.
    template <class T>
    T& descendant(std::string_view path) const {
        const size_t dot = path.rfind('.');
        if (dot == std::string_view::npos) return child<T>(path);
        return descendant<Container>(path.substr(0, dot)).template child<T>(path.substr(dot + 1));
    }
    // The child at index as T; ChildNotFound when absent or of another type.
    template <class T>
    T& childAt(int index) const {
        auto* c = dynamic_cast<T*>(getChildAt(index));
        if (!c) throw ChildNotFound(path() + " has no child at index " + std::to_string(index));
        return *c;
    }

protected:
    // What child() says when the named child is absent or of another kind: the path and the name.
    [[nodiscard]] virtual std::string noChild(std::string_view childName) const;
    void markDropped() override;
    // Inserts without running first frames; used while a timeline builds its structure.
    void insertChild(std::shared_ptr<DisplayObject> child, int index);
    // Detaches and drops without any checks; index must be valid.
    void detachAt(int index);
    virtual void startChild(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace platform
