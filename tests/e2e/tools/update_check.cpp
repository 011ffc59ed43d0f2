// Runs interactive checks of the update checker library on the feed addresses given on the command
// line, the way the main program's "Check for Updates" runs them, and then waits to be ended: the
// answers are the checker's own message boxes. The first address is checked at once; a WM_APP
// posted to its window asks for a check of the address at position wParam (0 is the first).
//
//   update_check.exe URL [URL ...]
#include "winsparkle.h"

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    // A window of its own first, as the main program has: the desktop then exists before the
    // checker's thread shows its message box in it.
    CreateWindowExW(0, L"STATIC", L"update check", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    win_sparkle_init();
    const auto check = [&](WPARAM position) {
        if (position >= static_cast<WPARAM>(argc - 1))
            return;
        const wchar_t* wide = argv[position + 1];
        std::string url(WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, url.data(), static_cast<int>(url.size()), nullptr, nullptr);
        win_sparkle_set_appcast_url(url.c_str());
        win_sparkle_check_update_with_ui();
    };
    check(0);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        if (msg.message == WM_APP)
            check(msg.wParam);
        else
            DispatchMessageW(&msg);
    }
    return 0;
}
