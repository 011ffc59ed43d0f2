#pragma once
// The window the user types into: the last one in front that belongs neither to the shell (its
// taskbars, the notification overflow, the desktop) nor to Korvane. On Windows a click on the
// notification area puts the taskbar in front, and Korvane's menus, dialogs and messages take the
// foreground as well; the keys and the foreground go back to this window afterwards.
#include <windows.h>

class CTypingTarget
{
public:
    // Windows of the process ownProcess are Korvane's own.
    explicit CTypingTarget(DWORD ownProcess) : m_ownProcess(ownProcess) {}

    // Takes the window in front as the target when it is one.
    void Notice(HWND foreground);
    HWND Window() const { return m_hWindow; }
    // Gives the target the foreground again; a target that has gone gets nothing, and no other
    // window is activated in its place.
    void TakeForeground() const;

private:
    DWORD m_ownProcess;
    HWND m_hWindow = nullptr;
};
