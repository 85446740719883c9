#include "clips/symbol_reload.h"

#include "platform/clip.h"
#include "platform/stage.h"

namespace clips {

void symbolReload(platform::Container& container, const std::string& className, const std::string& instanceName) {
    if (!dynamic_cast<platform::Clip*>(container.getChildAt(0)))
        throw platform::ChildNotFound(container.path() + " holds no clip at index 0");
    auto fresh = container.stage().makeClip(className);
    if (!fresh) throw platform::AssetNotFound(className);
    fresh->name = instanceName;
    // Insert at 0, trade places with the old content and remove it: the net effect is one
    // replacement at index 0, every other child where it was.
    container.replaceChildAt(0, std::move(fresh));
}

}  // namespace clips
