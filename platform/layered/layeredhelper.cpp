#include "layeredhelper.h"

CLayeredWindowHelperST::CLayeredWindowHelperST(const wchar_t* library)
    : m_hUser32(LoadLibraryW(library))
{
}

CLayeredWindowHelperST::~CLayeredWindowHelperST()
{
    if (m_hUser32)
        FreeLibrary(m_hUser32);
}

void CLayeredWindowHelperST::AddLayeredStyle(HWND window)
{
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(style & WS_EX_LAYERED))
        SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
}

BOOL CLayeredWindowHelperST::UpdateLayeredWindowIndirect(HWND window, const UPDATELAYEREDWINDOWINFO& info) const
{
    using UpdateLayeredWindowIndirectFn = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);
    if (!m_hUser32)
        return FALSE;
    auto update = reinterpret_cast<UpdateLayeredWindowIndirectFn>(
        reinterpret_cast<void*>(GetProcAddress(m_hUser32, "UpdateLayeredWindowIndirect")));
    if (!update)
        return FALSE;
    return update(window, &info);
}
