#pragma once
// For as long as one of Korvane's own windows holds the foreground (a menu, a dialog, a message),
// remembers the window that had it before and gives it back at the end: the ring types into
// whatever window is in front, so that must be the program the user was typing into again.
#include <windows.h>

class CForegroundReturn
{
public:
    CForegroundReturn() : m_hPrevious(GetForegroundWindow()) {}
    // A window that has gone meanwhile gets nothing, and none is activated in its place.
    ~CForegroundReturn()
    {
        if (m_hPrevious && IsWindow(m_hPrevious) && GetForegroundWindow() != m_hPrevious)
            SetForegroundWindow(m_hPrevious);
    }
    CForegroundReturn(const CForegroundReturn&) = delete;
    CForegroundReturn& operator=(const CForegroundReturn&) = delete;

private:
    HWND m_hPrevious;
};
