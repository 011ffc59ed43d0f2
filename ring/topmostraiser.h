#pragma once
// Brings a topmost window back above the windows drawn over it without its ever leaving the
// topmost band. Wine's virtual desktop draws a window it has just shown or activated above all
// others while the z-order still lists the topmost window first; a move in the z-order that
// leaves that window first has it drawn on top again. On Windows the screen shows the z-order as
// it is, and the move changes nothing that can be seen.
#include <windows.h>

#include <memory>
#include <type_traits>

class CTopmostRaiser
{
public:
    CTopmostRaiser();

    // Puts the window first in the z-order again, unless a visible topmost window that overlaps
    // it lies above it (another program's always-on-top window, or a menu or dialog of
    // Korvane's own): that window keeps its place.
    void Raise(HWND window) const;

private:
    struct WindowDestroyer
    {
        void operator()(HWND window) const { DestroyWindow(window); }
    };
    // A move to the place a window holds already is no move: this hidden topmost window takes
    // the first place for a moment.
    std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer> m_hHelper;
};
