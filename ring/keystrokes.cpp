#include "keystrokes.h"
#include "settingsvalues.h"
#include "systemcalls.h"
#include "text.h"
#include <atomic>
#include <future>
#include <tuple>
#include <vector>

namespace
{
// The keys whose scan code has the E0 prefix on every layout: programs that read scan codes
// take them without the extended-key flag for keys of the numeric keypad (or ignore them).
// MapVirtualKey gives the code without its prefix, and not every system marks it.
bool IsExtendedKey(BYTE vk)
{
    switch (vk)
    {
    case VK_CANCEL:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SNAPSHOT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
    case VK_SLEEP:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
        return true;
    default:
        // The browser, volume, media and launch keys.
        return vk >= VK_BROWSER_BACK && vk <= VK_LAUNCH_APP2;
    }
}

void SendKeyEvent(int vk, DWORD flags)
{
    const BYTE key = static_cast<BYTE>(vk & 0xFF);
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    g_systemCalls.keybdEvent(key, scan, IsExtendedKey(key) ? flags | KEYEVENTF_EXTENDEDKEY : flags, 0);
}
}

void SendVirtualKey(int mode, int vk)
{
    switch (mode)
    {
    case pressAndRelease:
        SendKeyEvent(vk, 0);
        SendKeyEvent(vk, KEYEVENTF_KEYUP);
        break;
    case pressOnly:
        SendKeyEvent(vk, 0);
        break;
    case releaseOnly:
        SendKeyEvent(vk, KEYEVENTF_KEYUP);
        break;
    default:
        break;
    }
}

namespace
{
std::atomic<bool> g_bCapsLockOn = false;
bool g_bCapsLockDown = false;  // the hook's thread only

LRESULT CALLBACK WatchCapsLock(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && key->vkCode == VK_CAPITAL)
    {
        // A press turns the toggle; the repeats of a key held down do not.
        const bool down = (key->flags & LLKHF_UP) == 0;
        if (down && !g_bCapsLockDown)
            g_bCapsLockOn = !g_bCapsLockOn;
        g_bCapsLockDown = down;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}

// The hook has a thread of its own: it also sees the keys this program's own thread sends, and
// it answers the system at once whatever the window is busy with.
CCapsLockWatch::CCapsLockWatch()
{
    g_bCapsLockOn = (GetKeyState(VK_CAPITAL) & 0x0001) != 0;
    g_bCapsLockDown = KeyDown(VK_CAPITAL);
    std::promise<std::pair<DWORD, bool>> started;
    std::future<std::pair<DWORD, bool>> answer = started.get_future();
    m_thread = std::thread([&started] {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // a message queue, for the end
        const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, &WatchCapsLock, GetModuleHandleW(nullptr), 0);
        started.set_value({GetCurrentThreadId(), hook != nullptr});
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            ;
        if (hook)
            UnhookWindowsHookEx(hook);
    });
    std::tie(m_threadId, m_bHooked) = answer.get();
}

CCapsLockWatch::~CCapsLockWatch()
{
    PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

// Without the hook, this thread's own toggle is the best there is.
bool CCapsLockWatch::On() const { return m_bHooked ? g_bCapsLockOn.load() : (GetKeyState(VK_CAPITAL) & 0x0001) != 0; }

bool KeyDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

void SendKeyString(std::string keyString)
{
    std::vector<std::string> items, parts;
    SplitString(keyString, "+", items);
    if (items.size() > kMaxKeyStringItems)
        items.resize(kMaxKeyStringItems);
    for (const std::string& item : items)
    {
        SplitString(item, "/", parts);
        if (parts.size() == 2)
            SendVirtualKey(ReadDecimal(parts[1].c_str()), ReadDecimal(parts[0].c_str()));
    }
    if (g_bEnableSounds)
        g_systemCalls.playClick(g_nSoundIndex);
}
