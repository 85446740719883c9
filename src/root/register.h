#pragma once
namespace platform {
class Library;
}
namespace root {
// Registers the application root's behaviour classes.
void registerBehaviours(platform::Library& library);
}  // namespace root
