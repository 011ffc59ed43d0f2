#pragma once
// Holds the window-manager library through which per-pixel-alpha windows are pushed to the
// screen. The entry point is looked up at each call, so a system without it simply draws nothing.
// Pushes go through UpdateLayeredWindowIndirect, which alone can hand over part of a window.
#include <windows.h>

class CLayeredWindowHelperST
{
public:
    // Holds "USER32.dll", or another library that exports UpdateLayeredWindowIndirect.
    explicit CLayeredWindowHelperST(const wchar_t* library = L"USER32.dll");
    ~CLayeredWindowHelperST();
    CLayeredWindowHelperST(const CLayeredWindowHelperST&) = delete;
    CLayeredWindowHelperST& operator=(const CLayeredWindowHelperST&) = delete;

    // Adds WS_EX_LAYERED to the window's extended style.
    static void AddLayeredStyle(HWND window);

    // Calls the library's UpdateLayeredWindowIndirect; FALSE when the library or the entry point
    // is missing.
    BOOL UpdateLayeredWindowIndirect(HWND window, const UPDATELAYEREDWINDOWINFO& info) const;

private:
    HMODULE m_hUser32 = nullptr;
};
