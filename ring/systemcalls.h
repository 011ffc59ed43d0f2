#pragma once
// The calls through which the pointer is read and a fired key reaches the rest of the system.
// They are the real calls; unit tests point them elsewhere to see what would be typed, opened
// or played.
#include <windows.h>
#include <shellapi.h>

struct SystemCalls
{
    // Where the keys would go: the window in front.
    decltype(&::GetForegroundWindow) getForegroundWindow;
    decltype(&::keybd_event) keybdEvent;
    decltype(&::ShellExecuteW) shellExecute;
    void (*playClick)(int soundIndex);
    decltype(&::GetCursorPos) getCursorPos;
};

extern SystemCalls g_systemCalls;
