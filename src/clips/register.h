#pragma once
namespace platform {
class Library;
}
namespace clips {
// Registers the card and animation clips' behaviour classes.
void registerBehaviours(platform::Library& library);
}  // namespace clips
