#pragma once
// One off-screen composition of the layered ring window: a 32-bit bitmap selected into a memory DC,
// drawn with GDI+ and pushed to the screen with per-pixel alpha. Everything it creates is
// released when it goes out of scope, so a paint every tick leaks nothing.
#include <windows.h>
#include <gdiplus.h>
#include <memory>

class CLayeredWindowHelperST;

class CLayeredSurface
{
public:
    // The surface starts fully transparent (every pixel zero).
    CLayeredSurface(HWND window, int width, int height);
    ~CLayeredSurface();
    CLayeredSurface(const CLayeredSurface&) = delete;
    CLayeredSurface& operator=(const CLayeredSurface&) = delete;

    Gdiplus::Graphics& Graphics() { return *m_graphics; }

    // Hands the composition to the window manager: the window's top-left corner goes to
    // `position` and the window takes the surface's size. Returns FALSE when nothing was pushed.
    BOOL Push(const CLayeredWindowHelperST& helper, POINT position, BLENDFUNCTION blend);

private:
    HWND m_hWnd;
    SIZE m_size;
    HDC m_hWindowDC;
    HDC m_hMemoryDC;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
};
