#include "recordedsystemcalls.h"
#include "settingsvalues.h"
#include "text.h"

namespace
{
RecordedSystemCalls* g_recorder;
std::vector<std::string>& Log() { return g_recorder->log; }

void WINAPI RecordKeyEvent(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extra)
{
    const DWORD kind = flags & ~KEYEVENTF_EXTENDEDKEY;
    std::string line = kind == 0 ? "down " : kind == KEYEVENTF_KEYUP ? "up " : "flags " + std::to_string(flags) + " ";
    line += std::to_string(vk);
    if (flags & KEYEVENTF_EXTENDEDKEY)
        line += " extended";
    if (scan != MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) || extra != 0)
        line += " scan " + std::to_string(scan) + " extra " + std::to_string(extra);
    Log().push_back(line);
}

HINSTANCE WINAPI RecordShellExecute(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                    LPCWSTR directory, INT show)
{
    std::string line = std::string(verb ? WideToUtf8(verb) : "(no verb)") + " " + WideToUtf8(file);
    if (directory)
        line += " in " + WideToUtf8(directory);
    line += " show " + std::to_string(show) + " while keys active " + std::to_string(g_bKeysActive);
    if (window || parameters)
        line += " with window or parameters";
    Log().push_back(line);
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));
}

// Another program's window, or none: the keys leave the process.
HWND WINAPI ForegroundElsewhere() { return nullptr; }

void RecordClick(int soundIndex) { Log().push_back("click " + std::to_string(soundIndex)); }
}

RecordedSystemCalls::RecordedSystemCalls() : m_saved(g_systemCalls)
{
    g_recorder = this;
    g_systemCalls = {&ForegroundElsewhere, &RecordKeyEvent, &RecordShellExecute, &RecordClick, m_saved.getCursorPos};
}

RecordedSystemCalls::~RecordedSystemCalls()
{
    g_systemCalls = m_saved;
    g_recorder = nullptr;
}
