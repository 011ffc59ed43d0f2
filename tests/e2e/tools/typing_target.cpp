// A window that records every key message it receives, for the tests that type into it.
//
//   typing_target.exe LOGFILE FRONTFILE [X Y WIDTH HEIGHT [topmost] [CLASS]]
//
// "topmost" makes it an always-on-top window; CLASS names its window class (a stand-in for
// another program's window, such as the taskbar's "Shell_TrayWnd").
//
// LOGFILE gets one line per event, flushed at once:
//   READY <hwnd>                 the window exists
//   KEYDOWN vk=<n> char=<n> scan=<n> ext=<0|1> caps=<0|1> t=<s>
//                                also KEYUP, SYSKEYDOWN, SYSKEYUP: the virtual key, the
//                                character it makes on the current layout (0 for none), the
//                                scan code and extended-key bit of lParam, and the Caps Lock
//                                toggle as this window's thread has it with the message read
//   CHAR vk=<n> char=<n> ... t=<s> also SYSCHAR, DEADCHAR, SYSDEADCHAR: the character, and the key
//                                that went down last (the one it was translated from)
//                                t: when the message arrived, seconds since 1970 (the system
//                                clock, to the microsecond under Wine)
//   FOREGROUND <0|1>             after a request: whether the window now has the foreground
//   SYSTEM down|up vk=<n>        every key event of the system, whichever window it goes to
//                                (a low-level keyboard hook)
// When FRONTFILE appears the window deletes it and takes the foreground (a keyboard started
// after the target would otherwise keep it).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

FILE* g_log = nullptr;
UINT g_lastKeyDown = 0;
std::wstring g_frontFile;
constexpr UINT_PTR kFrontTimer = 1;

void Log(const char* line)
{
    fputs(line, g_log);
    fputc('\n', g_log);
    fflush(g_log);
}

const char* KeyMessageName(UINT message)
{
    switch (message)
    {
    case WM_KEYDOWN: return "KEYDOWN";
    case WM_KEYUP: return "KEYUP";
    case WM_SYSKEYDOWN: return "SYSKEYDOWN";
    case WM_SYSKEYUP: return "SYSKEYUP";
    case WM_CHAR: return "CHAR";
    case WM_SYSCHAR: return "SYSCHAR";
    case WM_DEADCHAR: return "DEADCHAR";
    case WM_SYSDEADCHAR: return "SYSDEADCHAR";
    default: return nullptr;
    }
}

void LogKeyMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool isChar = message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR ||
                        message == WM_SYSDEADCHAR;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
        g_lastKeyDown = static_cast<UINT>(wParam);
    const UINT vk = isChar ? g_lastKeyDown : static_cast<UINT>(wParam);
    const UINT ch = isChar ? static_cast<UINT>(wParam) : (MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR) & 0x7FFFFFFF);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    constexpr ULONGLONG kUnixEpoch = 116444736000000000ULL;  // 1970 in 100 ns steps from 1601
    const ULONGLONG ticks = ((static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime) - kUnixEpoch;
    const unsigned scan = (lParam >> 16) & 0xFF, extended = (lParam >> 24) & 1;
    const unsigned capsLock = GetKeyState(VK_CAPITAL) & 1;
    char line[160];
    snprintf(line, sizeof(line), "%s vk=%u char=%u scan=%u ext=%u caps=%u t=%llu.%07llu", KeyMessageName(message), vk,
             ch, scan, extended, capsLock, ticks / 10000000, ticks % 10000000);
    Log(line);
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
    {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        char line[48];
        snprintf(line, sizeof(line), "SYSTEM %s vk=%lu", (key->flags & LLKHF_UP) ? "up" : "down", key->vkCode);
        Log(line);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (KeyMessageName(message))
    {
        LogKeyMessage(message, wParam, lParam);
        // Keep Alt and F10 from opening the (absent) menu: every key is only recorded.
        return 0;
    }
    switch (message)
    {
    case WM_TIMER:
        if (GetFileAttributesW(g_frontFile.c_str()) != INVALID_FILE_ATTRIBUTES)
        {
            DeleteFileW(g_frontFile.c_str());
            SetForegroundWindow(hwnd);
            SetFocus(hwnd);
            Log(GetForegroundWindow() == hwnd ? "FOREGROUND 1" : "FOREGROUND 0");
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 && (argc < 7 || argc > 9))
    {
        fprintf(stderr, "usage: typing_target LOGFILE FRONTFILE [X Y WIDTH HEIGHT [topmost] [CLASS]]\n");
        return 2;
    }
    bool topmost = false;
    const wchar_t* className = L"KorvTypingTarget";
    for (int arg = 7; arg < argc; ++arg)
    {
        if (!wcscmp(argv[arg], L"topmost"))
            topmost = true;
        else
            className = argv[arg];
    }
    g_log = _wfopen(argv[1], L"a");
    if (!g_log)
        return 1;
    g_frontFile = argv[2];
    const int x = argc >= 7 ? _wtoi(argv[3]) : 40, y = argc >= 7 ? _wtoi(argv[4]) : 300;
    const int width = argc >= 7 ? _wtoi(argv[5]) : 480, height = argc >= 7 ? _wtoi(argv[6]) : 200;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    const HWND hwnd = CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, windowClass.lpszClassName, L"Typing target", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      x, y, width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!hwnd)
        return 1;
    SetTimer(hwnd, kFrontTimer, 20, nullptr);
    const HHOOK keyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardHook, windowClass.hInstance, 0);
    char line[48];
    snprintf(line, sizeof(line), "READY %llu", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    Log(line);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (keyboardHook)
        UnhookWindowsHookEx(keyboardHook);
    fclose(g_log);
    return 0;
}
