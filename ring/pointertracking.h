#pragma once
// Turns polled pointer positions into key firings on the ring of the key table.
#include <windows.h>
#include <optional>

// x, y: the cursor in client pixels, also when it is outside the window. Arms the ring while
// the pointer is well inside its outer circle, marks the hovered place (clearing the mark when no
// place is hovered) and fires the place through which an armed pointer has left, a few pixels
// past the circle; firing pages, changes the level or acts on the key's action, and disarms the
// ring, so that a pointer trembling on the circle fires once.
// A firing leaves its place in m_mapFired of the key table; the caller rebuilds the slots then.
void TrackPointer(float x, float y);

// One look at the cursor: hands its place in the window's client pixels to TrackPointer and
// gives it. A cursor that cannot be read (the session locked, a secure desktop in front) is no
// place: nothing is tracked and none is given.
std::optional<POINT> TrackCursor(HWND window);
