#include "clockface.h"
#include "defaultring.h"
#include "layeredhelper.h"
#include "ringwindowpainter.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <memory>

using namespace Gdiplus;

namespace {

HWND CreatePopup()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RingWindowPainterTest";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 40, 30, 10, 10,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
}

// The highest GDI handle slot in use: every handle a redraw forgets keeps one slot taken, so the
// slots handed out next climb. (The system's object count is not kept under Wine.)
unsigned GdiHighWater()
{
    HBRUSH brushes[64];
    unsigned highest = 0;
    for (HBRUSH& brush : brushes)
    {
        brush = CreateSolidBrush(0);
        highest = std::max(highest, static_cast<unsigned>(reinterpret_cast<UINT_PTR>(brush) & 0xFFFF));
    }
    for (HBRUSH brush : brushes)
        DeleteObject(brush);
    return highest;
}

// Memory committed to the process (Wine leaves PrivateUsage at 0).
SIZE_T CommittedBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

std::unique_ptr<Bitmap> Picture(int w, int h)
{
    auto picture = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    Graphics graphics(picture.get());
    graphics.Clear(Color(0xFF406080));
    return picture;
}

class RingWindowPainter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LayOutDefaultRing();
        window = CreatePopup();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    RECT Rect() const
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }

    CKeyTable& table = *GetKeyTable();
    HWND window = nullptr;
    CLayeredWindowHelperST helper;
    CRingWindowPainter painter;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 254, AC_SRC_ALPHA};
};

TEST_F(RingWindowPainter, RedrawSizesTheWindowFromTheRingAndKeepsItsCorner)
{
    auto centre = Picture(64, 64);
    RingWindowScene scene;
    scene.pCenterImage = centre.get();
    EXPECT_EQ(painter.Redraw(window, helper, blend, scene), 64);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    const RECT rect = Rect();
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 360);
    EXPECT_EQ(rect.bottom - rect.top, 360);

    scene.pCenterImage = nullptr;  // the blue disc
    EXPECT_EQ(painter.Redraw(window, helper, blend, scene), -1);
    scene.bTurnedOn = false;
    scene.pCenterImage = centre.get();
    EXPECT_EQ(painter.Redraw(window, helper, blend, scene), -1);
}

TEST_F(RingWindowPainter, RedrawsLeakNeitherHandlesNorMemory)
{
    auto face = Picture(232, 232), hand = Picture(17, 185), dot = Picture(17, 17), logo = Picture(64, 64);
    const ClockHands hands{hand.get(), hand.get(), hand.get(), dot.get(), face.get()};
    RingWindowScene ring;
    ring.bKeysActive = true;
    ring.pCenterImage = logo.get();
    RingWindowScene clock;
    clock.pCenterImage = face.get();
    clock.pClock = &hands;
    clock.bShowSecondHand = true;
    auto redraw = [&](int times) {
        for (int i = 0; i < times; ++i)
        {
            if (i % 25 == 24)  // a new key size: the surface is made anew for the new window size
            {
                table.m_fKeySize = table.m_fKeySize == 48 ? 40 : 48;
                ComputeRingGeometry();
                BuildRingSlots();
            }
            table.m_mapHover[i % 10] = true;
            painter.Redraw(window, helper, blend, ring);
            painter.Redraw(window, helper, blend, clock);
        }
    };
    redraw(5);
    const unsigned slots = GdiHighWater();
    const SIZE_T bytes = CommittedBytes();
    redraw(150);
    EXPECT_LE(GdiHighWater(), slots + 2);
    // One forgotten surface or centre bitmap a redraw would be tens of megabytes by now.
    EXPECT_LT(CommittedBytes(), bytes + 8 * 1024 * 1024);
}

} // namespace
