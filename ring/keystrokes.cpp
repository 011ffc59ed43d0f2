#include "keystrokes.h"
#include "settingsvalues.h"
#include "systemcalls.h"
#include "text.h"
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
// Shares the input state of another thread (its key state among it) for the life of the object.
class CAttachedInput
{
public:
    explicit CAttachedInput(DWORD thread)
        : m_thread(thread),
          m_bAttached(thread != 0 && thread != GetCurrentThreadId() &&
                      AttachThreadInput(GetCurrentThreadId(), thread, TRUE))
    {
    }
    ~CAttachedInput()
    {
        if (m_bAttached)
            AttachThreadInput(GetCurrentThreadId(), m_thread, FALSE);
    }
    CAttachedInput(const CAttachedInput&) = delete;
    CAttachedInput& operator=(const CAttachedInput&) = delete;

private:
    DWORD m_thread;
    bool m_bAttached;
};
}

bool CapsLockOn()
{
    // The toggle is kept with the key state of the thread that reads the keys: the one in front.
    const CAttachedInput input(GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    return (GetKeyState(VK_CAPITAL) & 0x0001) != 0;
}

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
