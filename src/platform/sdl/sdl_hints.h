#pragma once
// SDL 2 keeps its hints in a table with no lock. Setting a hint writes it, and so do the start of
// SDL's video and its first renderer (each adds an entry for a hint it watches), while SDL_LoadWAV
// reads it on whichever thread decodes a WAV: a voice maker's workers among them. So the table is
// completed in one step on the main thread, before anything can read a voice: SdlHints::set()
// starts SDL's video, sets every hint the programs use and adds the renderer's entry, and a
// VoiceMaker or a Window is made only with the token it gives. After it no entry is added or
// changed (video stays started, and a window sets no hint) until SDL_Quit clears the table, which
// comes after the last VoiceMaker is gone.

namespace platform::sdl {

class SdlHints {
public:
    // Starts SDL's video and completes the table, the first time; later calls give the same token.
    // Main thread. std::runtime_error with SDL's reason when the video cannot start.
    static const SdlHints& set();
    SdlHints(const SdlHints&) = delete;
    SdlHints& operator=(const SdlHints&) = delete;

    // SDL's video driver draws nowhere: the offscreen or the dummy one.
    [[nodiscard]] bool drawsNowhere() const { return drawsNowhere_; }
    // The window draws with SDL's software renderer: the driver draws nowhere and
    // SDL_RENDER_DRIVER does not choose the renderer.
    [[nodiscard]] bool softwareRenderer() const { return softwareRenderer_; }

private:
    SdlHints(bool drawsNowhere, bool softwareRenderer) : drawsNowhere_(drawsNowhere), softwareRenderer_(softwareRenderer) {}
    static SdlHints start();
    bool drawsNowhere_;
    bool softwareRenderer_;
};

}  // namespace platform::sdl
