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

BOOL CLayeredWindowHelperST::UpdateLayeredWindow(HWND window, HDC destination, POINT* destinationPoint,
                                                 SIZE* size, HDC source, POINT* sourcePoint,
                                                 COLORREF colorKey, BLENDFUNCTION* blend, DWORD flags) const
{
    using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                                BLENDFUNCTION*, DWORD);
    if (!m_hUser32)
        return FALSE;
    auto update = reinterpret_cast<UpdateLayeredWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(m_hUser32, "UpdateLayeredWindow")));
    if (!update)
        return FALSE;
    return update(window, destination, destinationPoint, size, source, sourcePoint, colorKey, blend, flags);
}
