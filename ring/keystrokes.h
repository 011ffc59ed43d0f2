#pragma once
// Typing key strings: items joined by "+", each a decimal virtual-key code, "/" and a mode
// (0 press and release, 1 press only, 2 release only). Malformed items are skipped.
#include <string>

enum KeyMode
{
    pressAndRelease = 0,
    pressOnly = 1,
    releaseOnly = 2
};

// One firing sends at most this many items, so that it always ends within a moment; the items
// after them are dropped.
constexpr size_t kMaxKeyStringItems = 1000;

// Sends every item in order (the first kMaxKeyStringItems of a longer key string), then the click
// sound when sounds are enabled.
void SendKeyString(std::string keyString);
// Sends one item, with the key's scan code; only the low byte of vk reaches the system.
void SendVirtualKey(int mode, int vk);

// The keyboard as the system has it, whichever program has the focus and wherever the keys came
// from: a thread's own key state follows only the keyboard input it reads, and Korvane's thread
// reads neither the keys it sends nor those typed into other programs.
bool CapsLockOn();
bool KeyDown(int vk);
