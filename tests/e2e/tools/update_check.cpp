// Runs one interactive check of the update checker library on the feed address given on the
// command line, the way the main program's "Check for Updates" runs it, and then waits to be
// ended: the answer is the checker's own message box.
#include "winsparkle.h"

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    std::string url(WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, url.data(), static_cast<int>(url.size()), nullptr, nullptr);
    // A window of its own first, as the main program has: the desktop then exists before the
    // checker's thread shows its message box in it.
    CreateWindowExW(0, L"STATIC", L"update check", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    win_sparkle_set_appcast_url(url.c_str());
    win_sparkle_init();
    win_sparkle_check_update_with_ui();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
