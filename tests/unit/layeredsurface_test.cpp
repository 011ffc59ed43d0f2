#include "layeredhelper.h"
#include "layeredsurface.h"

#include <gtest/gtest.h>

namespace {

HWND CreatePopup()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"LayeredSurfaceTest";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 40, 30, 10,
                           10, nullptr, nullptr, windowClass.hInstance, nullptr);
}

TEST(LayeredSurface, PushGivesTheWindowTheSurfaceSizeAndKeepsItsCorner)
{
    HWND window = CreatePopup();
    ASSERT_NE(window, nullptr);
    CLayeredWindowHelperST helper;
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const DWORD objectsBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 50; ++i)
    {
        CLayeredSurface surface(window, 120, 90);
        Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF336699));
        surface.Graphics().FillEllipse(&brush, 0, 0, 120, 90);
        ASSERT_TRUE(surface.Push(helper, POINT{40, 30}, blend));
    }
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objectsBefore + 1);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 120);
    EXPECT_EQ(rect.bottom - rect.top, 90);
    DestroyWindow(window);
}

} // namespace
