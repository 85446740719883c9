#include "root/app_root.h"

#include "platform/stage.h"

namespace root {

AppRoot::AppRoot(platform::ClipInit init) : Clip(std::move(init)) {}

platform::SoundPtr AppRoot::commonSound(const std::string& soundName) { return stage().makeSound(soundName + "Class"); }

AppRoot& appRoot(const platform::DisplayObject& anyClip) {
    auto* root = dynamic_cast<AppRoot*>(anyClip.stage().root());
    if (!root) throw platform::ChildNotFound("the stage root is not the application root");
    return *root;
}

}  // namespace root
