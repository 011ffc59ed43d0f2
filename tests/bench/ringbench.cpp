// Cost of the ring window's redraws (drawing and push), as a fraction of the 50 ms painter tick:
// the ring in full, the clock's next second (only where the second hand moved), and a full push
// alone. (A running Korvane's CPU use is measured by running_ring.py beside this file.)
#include "clockface.h"
#include "keyfile.h"
#include "keytable.h"
#include "layeredsurface.h"
#include "layeredhelper.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "ringwindowpainter.h"
#include "settingsvalues.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kTickMs = 50.0;

HWND CreateLayeredPopup()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RingBench";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                           windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 0, 0, 0, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

template <typename Redraw>
double MedianMs(int runs, Redraw redraw)
{
    std::vector<double> costs;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        redraw();
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

void MeasureRedraws()
{
    const CString folder = GetExeFolder(false);
    const std::wstring keyFile = (folder + L"Keys.xml").str();
    ReadActions(keyFile);
    ReadKeys(keyFile);
    CKeyTable& table = *GetKeyTable();
    g_nEdgeCount = 12;
    table.m_fKeySize = 48;
    table.m_fLayoutStartAngle = -90;
    ComputeRingGeometry();
    table.m_strPath = "03";
    BuildRingSlots();
    g_strFontName = L"Tahoma";
    g_nFontSize = 12;
    g_strCharFontName = L"Tahoma";
    g_nCharFontSize = 14;

    Gdiplus::Image background(folder + L"Background\\KorvLogo.png");
    Gdiplus::Image face(folder + L"Clock\\trad.png");
    Gdiplus::Image hour(folder + L"Clock\\trad_h.png"), minute(folder + L"Clock\\trad_m.png"),
        second(folder + L"Clock\\trad_s.png"), dot(folder + L"Clock\\trad_dot.png"),
        highlights(folder + L"Clock\\trad_highlights.png");
    const ClockHands hands{&hour, &minute, &second, &dot, &highlights};

    HWND window = CreateLayeredPopup();
    CLayeredWindowHelperST helper;

    CRingWindowPainter painter;
    RingWindowScene scene = LaidOutScene(table);
    scene.alpha = 254;
    RingWindowScene clock = scene;
    clock.pCenterImage = &face;
    clock.bClock = true;
    clock.clock = hands;
    clock.bShowSecondHand = true;
    RingWindowScene ring = scene;
    ring.pCenterImage = &background;

    // Every run changes the picture, as a new hovered place or a new second does, so every run
    // draws and pushes.
    const int runs = 200;
    int run = 0;
    const double ringMs = MedianMs(runs, [&] {
        table.m_mapHover = {{run++ % 10, true}};  // one hot place, as under a pointer
        ring.ring = painter.Ring(GetTickCount64(), {});
        painter.Paint(window, helper, ring);
    });
    const double clockMs = MedianMs(runs, [&] {
        clock.time.wSecond = static_cast<WORD>(run++ % 60);
        painter.Paint(window, helper, clock);
    });
    // A full push alone: the share of a redraw that the window manager takes.
    CLayeredSurface surface(table.m_nWindowWidth, table.m_nWindowHeight);
    Gdiplus::SolidBrush blue{Gdiplus::Color(0xFF0000FF)};
    surface.Graphics().FillEllipse(&blue, 64, 64, 232, 232);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 254, AC_SRC_ALPHA};
    const double pushMs = MedianMs(runs, [&] { surface.Push(window, helper, POINT{100, 0}, blend); });
    std::printf("ring redraw  (%zu places): median %.2f ms = %.3f of the %.0f ms tick\n", table.m_vecSlots.size(),
                ringMs, ringMs / kTickMs, kTickMs);
    std::printf("clock, the next second:   median %.2f ms = %.3f of the %.0f ms tick\n", clockMs, clockMs / kTickMs,
                kTickMs);
    std::printf("a full push alone:        median %.2f ms\n", pushMs);
    DestroyWindow(window);
    painter.Release();
}

} // namespace

int main()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return 1;
    MeasureRedraws();
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
