#pragma once
// Sets this thread's Caps Lock toggle and Shift state, which the ring's captions follow.
#include <windows.h>

inline void SetKeys(bool capsLockOn, bool shiftDown)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CAPITAL] = capsLockOn ? 1 : 0;
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shiftDown ? 0x80 : 0;
    SetKeyboardState(keys);
}
