// Loaded into an inspected program by a message hook: reads facts that only the window's own
// process can read (Wine keeps menus per process) and sends them back to the inspector.
//
// The inspector posts a registered query message to a window, wParam being its reply window; the
// hook answers with WM_COPYDATA (dwData 0: nothing to read), UTF-16 text:
//   "KorvBenchSystemMenu"  one line per system-menu item: "<id>\t<type flags>\t<text>"
//   "KorvBenchPopupMenu"   the window is an open popup menu; one line per item:
//                          "<id>\t<type>\t<state>\t<has submenu>\t<has item data>\t<l,t,r,b>\t<text>"
//   "KorvBenchTooltip"     the tools of the tooltip controls that serve the window (such as the
//                          shell's tray): "<text>\t<l,t,r,b on the screen>"
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

void Answer(const MSG& query, bool found, const std::wstring& lines)
{
    COPYDATASTRUCT data{};
    data.dwData = found ? 1 : 0;
    data.cbData = static_cast<DWORD>(lines.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(lines.data());
    SendMessageW(reinterpret_cast<HWND>(query.wParam), WM_COPYDATA, reinterpret_cast<WPARAM>(query.hwnd),
                 reinterpret_cast<LPARAM>(&data));
}

std::wstring MenuText(HMENU menu, int position)
{
    wchar_t text[256] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 255;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
    return text;
}

void SystemMenu(const MSG& query)
{
    std::wstring lines;
    const HMENU menu = GetSystemMenu(query.hwnd, FALSE);
    const int count = menu ? GetMenuItemCount(menu) : -1;
    for (int i = 0; i < count; ++i)
    {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item))
            continue;
        lines += std::to_wstring(item.wID) + L"\t" + std::to_wstring(item.fType) + L"\t" + MenuText(menu, i) + L"\n";
    }
    Answer(query, count >= 0, lines);
}

void PopupMenu(const MSG& query)
{
    std::wstring lines;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(query.hwnd, MN_GETHMENU, 0, 0));
    const int count = menu ? GetMenuItemCount(menu) : -1;
    for (int i = 0; i < count; ++i)
    {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_DATA;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item))
            continue;
        RECT rect{};
        GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &rect);
        lines += std::to_wstring(item.wID) + L"\t" + std::to_wstring(item.fType) + L"\t" +
                 std::to_wstring(item.fState) + L"\t" + (item.hSubMenu ? L"true" : L"false") + L"\t" +
                 (item.dwItemData ? L"true" : L"false") + L"\t" + std::to_wstring(rect.left) + L", " +
                 std::to_wstring(rect.top) + L", " + std::to_wstring(rect.right) + L", " +
                 std::to_wstring(rect.bottom) + L"\t" + MenuText(menu, i) + L"\n";
    }
    Answer(query, count >= 0, lines);
}

struct TooltipSearch
{
    HWND window;
    std::wstring lines;
};

// Every tool of a tooltip control that serves the window: its text and its rectangle on the screen.
BOOL CALLBACK ReadTooltips(HWND hwnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<TooltipSearch*>(lParam);
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    if (lstrcmpiW(className, TOOLTIPS_CLASSW) != 0)
        return TRUE;
    const int count = static_cast<int>(SendMessageW(hwnd, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.lpszText = text;
        if (!SendMessageW(hwnd, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)) || tool.hwnd != search.window)
            continue;
        tool.lpszText = text;
        SendMessageW(hwnd, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        RECT rect = tool.rect;
        if (!(tool.uFlags & TTF_IDISHWND))
            MapWindowPoints(tool.hwnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
        search.lines += std::wstring(text) + L"\t" + std::to_wstring(rect.left) + L", " + std::to_wstring(rect.top) +
                        L", " + std::to_wstring(rect.right) + L", " + std::to_wstring(rect.bottom) + L"\n";
    }
    return TRUE;
}

void Tooltip(const MSG& query)
{
    TooltipSearch search{query.hwnd, L""};
    EnumThreadWindows(GetCurrentThreadId(), &ReadTooltips, reinterpret_cast<LPARAM>(&search));
    Answer(query, true, search.lines);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT systemMenu = RegisterWindowMessageW(L"KorvBenchSystemMenu");
    static const UINT popupMenu = RegisterWindowMessageW(L"KorvBenchPopupMenu");
    static const UINT tooltip = RegisterWindowMessageW(L"KorvBenchTooltip");
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE)
    {
        if (msg->message == systemMenu)
            SystemMenu(*msg);
        else if (msg->message == popupMenu)
            PopupMenu(*msg);
        else if (msg->message == tooltip)
            Tooltip(*msg);
        else
            return CallNextHookEx(nullptr, code, wParam, lParam);
        msg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
