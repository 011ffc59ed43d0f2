#pragma once
// The off-screen composition of the layered ring window: a 32-bit bitmap selected into a memory DC,
// drawn with GDI+ and pushed to the screen with per-pixel alpha. The painter keeps one between
// redraws and clears it for each (making the bitmap, its DC and the GDI+ objects anew cost a
// quarter of a millisecond a tick under Wine); everything it creates goes with it.
#include <windows.h>
#include <gdiplus.h>
#include <memory>

class CLayeredWindowHelperST;

class CLayeredSurface
{
public:
    // The surface starts fully transparent (every pixel zero).
    CLayeredSurface(int width, int height);
    ~CLayeredSurface();
    CLayeredSurface(const CLayeredSurface&) = delete;
    CLayeredSurface& operator=(const CLayeredSurface&) = delete;

    SIZE Size() const { return m_size; }
    Gdiplus::Graphics& Graphics() { return *m_graphics; }

    // Makes every pixel of `area` zero again, as on a new surface.
    void Clear(const RECT& area);
    RECT Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }

    // Hands the composition to the window manager: the window's top-left corner goes to
    // `position` and the window takes the surface's size. With `dirty`, only that part of the
    // window takes the surface's pixels, at the same opacity as before; the rest keeps what it
    // holds. Returns FALSE when nothing was pushed.
    BOOL Push(HWND window, const CLayeredWindowHelperST& helper, POINT position, BLENDFUNCTION blend,
              const RECT* dirty = nullptr);

private:
    SIZE m_size;
    HDC m_hMemoryDC;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    void* m_pBits = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
};
