#pragma once

namespace tallimo {

// What the window system lets the program do with its own windows. On X11
// a program places and moves its windows itself; a Wayland compositor
// places every window and ignores a program's moves, but takes over a move
// that the program hands to it while the pointer is pressed.
namespace WindowSystem {

// True where a window goes where the program moves it.
bool programPlacesWindows();
// True where the window system sets the size of a maximized window and
// ends a program whose window does not fill it (an xdg-shell compositor
// such as Weston), whatever size limits the window has.
bool maximizedWindowMustFillScreen();

} // namespace WindowSystem

} // namespace tallimo
