#pragma once
// The information notice Symbol147 (the root's areaNoti): closed on "none", open on "active",
// where its close button closes it. Its content is drawing only.
#include "platform/clip.h"

namespace menus {

class Notice : public platform::Clip {
public:
    explicit Notice(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();
    // The close button while the notice is open; null otherwise.
    [[nodiscard]] platform::DisplayObject* closeControl() const;

private:
    struct Names;
};

}  // namespace menus
