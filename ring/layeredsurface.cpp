#include "layeredsurface.h"

#include "layeredhelper.h"

#include <cstring>

CLayeredSurface::CLayeredSurface(int width, int height)
    : m_size{width, height}, m_hMemoryDC(CreateCompatibleDC(nullptr))
{
    // A 32-bit DIB section rather than a device bitmap: its bits start zeroed, and GDI+ draws into
    // them as a premultiplied bitmap, which is what the window manager blends. (Drawing through
    // the DC instead gives opaque fills alpha 0 on a device bitmap under Wine and costs a third
    // more time on a DIB section.)
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (width > 0 && height > 0)
        m_hBitmap = CreateDIBSection(m_hMemoryDC, &info, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
    if (m_hBitmap)
    {
        m_hPreviousBitmap = SelectObject(m_hMemoryDC, m_hBitmap);
        m_bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, width * 4, PixelFormat32bppPARGB,
                                                     static_cast<BYTE*>(m_pBits));
        m_graphics = std::make_unique<Gdiplus::Graphics>(m_bitmap.get());
    }
    else  // an empty ring (key size 0): nothing to draw, but callers still get a graphics object
        m_graphics = std::make_unique<Gdiplus::Graphics>(m_hMemoryDC);
}

CLayeredSurface::~CLayeredSurface()
{
    m_graphics.reset();
    m_bitmap.reset();
    if (m_hPreviousBitmap)
        SelectObject(m_hMemoryDC, m_hPreviousBitmap);
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
    if (m_hMemoryDC)
        DeleteDC(m_hMemoryDC);
}

void CLayeredSurface::Clear(const RECT& area)
{
    RECT rows{};
    const RECT bounds = Bounds();
    if (!m_pBits || !IntersectRect(&rows, &area, &bounds))
        return;
    m_graphics->Flush(Gdiplus::FlushIntentionSync);
    // Zeroing the bits directly: clearing them through GDI+ costs a millisecond under Wine.
    const size_t rowBytes = static_cast<size_t>(rows.right - rows.left) * 4;
    for (LONG y = rows.top; y < rows.bottom; ++y)
        std::memset(static_cast<BYTE*>(m_pBits) + (static_cast<size_t>(y) * m_size.cx + rows.left) * 4, 0, rowBytes);
}

BOOL CLayeredSurface::Push(HWND window, const CLayeredWindowHelperST& helper, POINT position, BLENDFUNCTION blend,
                           const RECT* dirty)
{
    m_graphics->Flush(Gdiplus::FlushIntentionSync);
    CLayeredWindowHelperST::AddLayeredStyle(window);
    const HDC windowDC = GetDC(window);
    POINT sourcePoint{0, 0};
    UPDATELAYEREDWINDOWINFO info{};
    info.cbSize = sizeof info;
    info.hdcDst = windowDC;
    info.pptDst = &position;
    info.psize = &m_size;
    info.hdcSrc = m_hMemoryDC;
    info.pptSrc = &sourcePoint;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    info.prcDirty = dirty;
    const BOOL pushed = helper.UpdateLayeredWindowIndirect(window, info);
    ReleaseDC(window, windowDC);
    return pushed;
}
