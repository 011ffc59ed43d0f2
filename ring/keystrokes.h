#pragma once
// Typing key strings: items joined by "+", each a decimal virtual-key code, "/" and a mode
// (0 press and release, 1 press only, 2 release only). Malformed items are skipped.
#include <windows.h>

#include <string>
#include <thread>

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

// Whether the key is down for the system, whichever program it went to. (A thread's own key state
// follows only the keyboard input it reads, and Korvane's thread reads neither the keys it sends
// nor those typed into other programs.)
bool KeyDown(int vk);

// Follows Caps Lock's toggle as the system keeps it, for the life of the object: a low-level
// keyboard hook on a thread of its own sees every Caps Lock press, from the ring or a keyboard, to
// whichever program. It starts from this thread's toggle as the object is made, before the
// thread has read any keys. One at a time.
class CCapsLockWatch
{
public:
    CCapsLockWatch();
    ~CCapsLockWatch();
    CCapsLockWatch(const CCapsLockWatch&) = delete;
    CCapsLockWatch& operator=(const CCapsLockWatch&) = delete;

    bool On() const;

private:
    std::thread m_thread;
    DWORD m_threadId = 0;
    bool m_bHooked = false;
};
