#pragma once
// The base of everything in the display tree: a name, a parent, visibility, a matrix, input
// switches and the pointer handlers added to it.
#include <memory>
#include <string>
#include <vector>

#include "matrix.h"
#include "pointer_event.h"

namespace platform {

class Container;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Stage& stage) : stage_(&stage) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;         // instance name; empty when none was given
    bool visible = true;      // an invisible object is neither drawn nor hit
    double alpha = 1.0;
    Matrix matrix;            // placement in the parent's coordinates
    bool mouseEnabled = true;   // false: the object itself is never the target of a pointer event
    bool mouseChildren = true;  // false: no descendant is a target; hits on them go to this object

    [[nodiscard]] Container* parent() const { return parent_; }
    [[nodiscard]] Stage& stage() const { return *stage_; }
    // True once the object has been removed from its container: it runs no further scripts and
    // receives no further events or callbacks.
    [[nodiscard]] bool dropped() const { return dropped_; }
    // True while the object is the stage root or a descendant of it.
    [[nodiscard]] bool onStage() const;
    // The transformation from this object's coordinates to the stage's.
    [[nodiscard]] Matrix stageMatrix() const;
    [[nodiscard]] Point localToGlobal(Point p) const { return stageMatrix().apply(p); }
    [[nodiscard]] Point globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    // Instance names from the root down to this object, dot separated, for messages.
    [[nodiscard]] std::string path() const;

    // Handlers run in the order added; none is ever removed.
    void onTap(PointerHandler h) { handlers_.push_back({PointerType::Tap, std::move(h)}); }
    void onPress(PointerHandler h) { handlers_.push_back({PointerType::Press, std::move(h)}); }
    void onRelease(PointerHandler h) { handlers_.push_back({PointerType::Release, std::move(h)}); }
    // The pointer entered this object's area (children included) while a press is held.
    void onEnter(PointerHandler h) { handlers_.push_back({PointerType::Enter, std::move(h)}); }
    [[nodiscard]] bool hasHandlers(PointerType type) const;
    // How many handlers of all types it has (tests watch that they do not pile up).
    [[nodiscard]] size_t handlerCount() const { return handlers_.size(); }

    // Runs this object's handlers of the event's type, each inside its own failure boundary.
    void dispatch(PointerEvent& event);

    // Local bounds of what this object itself draws on its current frame, if anything.
    [[nodiscard]] virtual bool hitsOwnDrawing(Point local) const { (void)local; return false; }

protected:
    friend class Container;
    friend class Clip;
    friend class Stage;
    virtual void markDropped();

    Stage* stage_;
    Container* parent_ = nullptr;
    bool dropped_ = false;
    int placementIndex_ = -1;  // which placement of the parent's timeline made it; -1 for code-added

private:
    struct Handler {
        PointerType type;
        PointerHandler fn;
    };
    std::vector<Handler> handlers_;
};

}  // namespace platform
