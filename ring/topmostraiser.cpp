#include "topmostraiser.h"

CTopmostRaiser::CTopmostRaiser()
    : m_hHelper(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, 0, 0, 0,
                                0, nullptr, nullptr, nullptr, nullptr))
{
}

namespace {

bool Overlaps(HWND window, const RECT& area)
{
    RECT rect, common;
    return IsWindowVisible(window) && GetWindowRect(window, &rect) && IntersectRect(&common, &rect, &area);
}

}  // namespace

void CTopmostRaiser::Raise(HWND window) const
{
    RECT area;
    if (!GetWindowRect(window, &area))
        return;
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
    {
        if (!Overlaps(above, area))
            continue;
        if (GetWindowLongW(above, GWL_EXSTYLE) & WS_EX_TOPMOST)
            return;
        break;
    }
    constexpr UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(m_hHelper.get(), HWND_TOPMOST, 0, 0, 0, 0, flags);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
}
