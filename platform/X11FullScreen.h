#pragma once
// Full screen without SDL's wait for the window manager.
#include <SDL.h>

namespace platform {

// Marks a window that is not yet shown full-screen, for the window manager to find as it
// maps the window: SDL's own switch waits up to 100 ms for the window manager, even after
// the window already covers the screen. False where this cannot be done (a shown window,
// no X11).
bool FullScreenWhenShown(SDL_Window* window);

}  // namespace platform
