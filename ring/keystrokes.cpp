#include "keystrokes.h"
#include "settingsvalues.h"
#include "systemcalls.h"
#include "text.h"
#include <vector>

namespace
{
enum KeyMode
{
    pressAndRelease = 0,
    pressOnly = 1,
    releaseOnly = 2
};

void SendKeyEvent(int vk, DWORD flags)
{
    g_systemCalls.keybdEvent(static_cast<BYTE>(vk & 0xFF), 0, flags, 0);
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
