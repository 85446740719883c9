#pragma once
// A container with a timeline. See clip.cpp for the frame-step rules.
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "clip_class.h"
#include "container.h"
#include "fixed_names.h"

namespace platform {

class Library;

// What a clip is made from; passed through behaviour constructors unchanged.
struct ClipInit {
    Stage* stage = nullptr;
    std::shared_ptr<const ClipClass> cls;
};

class Clip : public Container {
public:
    explicit Clip(ClipInit init);
    ~Clip() override;

    [[nodiscard]] const ClipClass& clipClass() const { return *cls_; }
    [[nodiscard]] const std::string& className() const { return cls_->name; }
    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return cls_->frames; }
    // The label on the current frame or the nearest before it; empty when none.
    [[nodiscard]] std::string currentLabel() const { return cls_->labelAt(frame_); }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // True until the clip has run the script of its first shown frame.
    [[nodiscard]] bool pending() const { return pending_; }

    // Go to a frame (1..totalFrames, std::out_of_range otherwise) or a label (UnknownLabel
    // otherwise) and stop or play there. Going to the frame on show changes nothing and runs no
    // script. On a clip that has run its first frame, the target's script runs before the call
    // returns; on one that has not, the clip only moves and runs that script at its turn.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Moves one frame on (wrapping to frame 1); used by the stage's frame tick.
    void advance();

    // Binds a script to a frame or label; several scripts of one frame run in binding order.
    // An unknown label or a frame out of range throws at once, so a class whose behaviour
    // scripts what its data lacks fails the library's validation.
    void onFrame(int frame, std::function<void()> script);
    void onFrame(std::string_view label, std::function<void()> script);
    // Checks at construction that the timeline places a child of that name (ChildNotFound).
    void expectChild(std::string_view instanceName) const;

    [[nodiscard]] bool hitsOwnDrawing(Point local) const override;

    // From now on the clip is drawn as a still clip of `standIn` is on its first frame: that
    // class's shapes in place of its own, and none of its children unless `withChildren` (a
    // stand-in class places none; std::invalid_argument otherwise). Hits and the drawn box follow
    // the drawing; its frames, scripts, children and dumps go on as before. Null gives it its own
    // drawing back. A holder draws its placeholder so over a clip it has let go of but keeps; a
    // clip that stays on one frame shows a state of its own so, its children drawn over it.
    void drawAs(const ClipClass* standIn, bool withChildren = false);
    [[nodiscard]] const ClipClass* standIn() const { return standIn_; }
    // What it draws: the shapes of this class shown on drawnFrame().
    [[nodiscard]] const ClipClass& drawnClass() const { return standIn_ ? *standIn_ : *cls_; }
    [[nodiscard]] int drawnFrame() const { return standIn_ ? 1 : frame_; }
    [[nodiscard]] bool drawsChildren() const override { return !standIn_ || standInChildren_; }

    // Runs the script of the frame on show and then the first turn of each child not yet
    // started, in pre-order. Called by containers when a new clip is put in place.
    void start();

    // The frame advance of the last stage tick that made this clip; it does not advance in it.
    int64_t madeInTick = -1;

protected:
    // Off the stage (a clip being made, as validation makes every class), the path says nothing:
    // the message names the class whose timeline lacks the child.
    [[nodiscard]] std::string noChild(std::string_view childName) const override;

private:
    void enterFrame(int target);
    void buildStructure(int oldFrame, int newFrame, std::vector<std::shared_ptr<Clip>>* made);
    void runScripts(int frame);
    void startMade(const std::vector<std::shared_ptr<Clip>>& made);
    int resolve(std::string_view label) const;
    int checkFrame(int frame) const;

    std::shared_ptr<const ClipClass> cls_;
    const ClipClass* standIn_ = nullptr;  // owned by the library, which outlives every stage
    bool standInChildren_ = false;
    int frame_ = 0;
    bool playing_ = false;
    bool pending_ = true;
    std::vector<std::weak_ptr<DisplayObject>> placed_;  // by placement index
    std::map<int, std::vector<std::function<void()>>> scripts_;
};

}  // namespace platform
