// Loaded into an inspected program by a message hook: reads facts that only the window's own
// process can read (Wine keeps menus per process) and sends them back to the inspector.
//
// The inspector posts the registered message "KorvBenchSystemMenu" to the window, wParam being
// its reply window; the hook answers with WM_COPYDATA holding one line per system-menu item:
// "<id>\t<type flags>\t<text>", UTF-16.
#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT query = RegisterWindowMessageW(L"KorvBenchSystemMenu");
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == query)
    {
        std::wstring lines;
        const HMENU menu = GetSystemMenu(msg->hwnd, FALSE);
        const int count = menu ? GetMenuItemCount(menu) : -1;
        for (int i = 0; i < count; ++i)
        {
            wchar_t text[256] = {};
            MENUITEMINFOW item{};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
            item.dwTypeData = text;
            item.cch = 255;
            if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item))
                continue;
            lines += std::to_wstring(item.wID) + L"\t" + std::to_wstring(item.fType) + L"\t" + text + L"\n";
        }
        COPYDATASTRUCT data{};
        data.dwData = count < 0 ? 0 : 1;   // 0: the window has no system menu
        data.cbData = static_cast<DWORD>(lines.size() * sizeof(wchar_t));
        data.lpData = lines.data();
        SendMessageW(reinterpret_cast<HWND>(msg->wParam), WM_COPYDATA,
                     reinterpret_cast<WPARAM>(msg->hwnd), reinterpret_cast<LPARAM>(&data));
        msg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
