#include "clockface.h"
#include "defaultring.h"
#include "keyboardstate.h"
#include "layeredhelper.h"
#include "picturefolder.h"
#include "ringwindowpainter.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Gdiplus;

namespace {

// What a push hands the window: from then on, what the window holds.
struct Frame
{
    POINT position{};
    SIZE size{};
    BYTE alpha = 0;
    std::vector<DWORD> pixels;  // premultiplied BGRA, top row first

    bool operator==(const Frame& other) const
    {
        return position.x == other.position.x && position.y == other.position.y && size.cx == other.size.cx &&
               size.cy == other.size.cy && alpha == other.alpha && pixels == other.pixels;
    }
};

std::map<HWND, Frame> g_heldFrames;
int g_pushes = 0;
int g_partialPushes = 0;

}  // namespace

// This program exports it as UpdateLayeredWindowIndirect (see its .def file), so that a
// layered-window helper holding this program records every push on its way to the system.
extern "C" BOOL WINAPI RecordPush(HWND window, const UPDATELAYEREDWINDOWINFO* info)
{
    Frame& frame = g_heldFrames[window];
    const SIZE size = *info->psize;
    DIBSECTION section{};
    const bool readable = GetObjectW(GetCurrentObject(info->hdcSrc, OBJ_BITMAP), sizeof section, &section) ==
                              sizeof section && section.dsBm.bmBits;
    RECT dirty{0, 0, size.cx, size.cy};
    if (info->prcDirty)
    {
        // Outside the dirty part the window keeps its pixels, blended as before: a frame of
        // another size or opacity would be no picture at all.
        EXPECT_EQ(frame.size.cx, size.cx);
        EXPECT_EQ(frame.size.cy, size.cy);
        EXPECT_EQ(frame.alpha, info->pblend->SourceConstantAlpha);
        IntersectRect(&dirty, &dirty, info->prcDirty);
    }
    else
        frame.pixels.assign(static_cast<size_t>(size.cx) * size.cy, 0);
    frame.pixels.resize(static_cast<size_t>(size.cx) * size.cy);
    frame.position = *info->pptDst;
    frame.size = size;
    frame.alpha = info->pblend->SourceConstantAlpha;
    for (LONG y = dirty.top; readable && y < dirty.bottom; ++y)
        std::memcpy(&frame.pixels[static_cast<size_t>(y) * size.cx + dirty.left],
                    static_cast<const DWORD*>(section.dsBm.bmBits) + static_cast<size_t>(y) * size.cx + dirty.left,
                    static_cast<size_t>(dirty.right - dirty.left) * 4);
    ++g_pushes;
    if (info->prcDirty)
        ++g_partialPushes;
    return UpdateLayeredWindowIndirect(window, info);
}

namespace {

CString ThisProgram()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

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

std::unique_ptr<Bitmap> Picture(int w, int h, ARGB colour = 0xFF406080)
{
    auto picture = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    Graphics graphics(picture.get());
    graphics.Clear(Color(colour));
    return picture;
}

// A hand pointing to 12 o'clock: the upper half of the image, from its centre upwards.
std::unique_ptr<Bitmap> Hand(int w, int h, ARGB colour)
{
    auto hand = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    Graphics graphics(hand.get());
    graphics.Clear(Color(0));
    SolidBrush brush{Color(colour)};
    graphics.FillRectangle(&brush, Rect(w / 2 - 2, 0, 5, h / 2));
    return hand;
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
};

TEST_F(RingWindowPainter, PaintSizesTheWindowFromTheRingAndKeepsItsCorner)
{
    auto centre = Picture(64, 64);
    RingWindowScene scene = LaidOutScene(table);
    scene.pCenterImage = centre.get();
    EXPECT_EQ(painter.Paint(window, helper, scene), 64);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    const RECT rect = Rect();
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 360);
    EXPECT_EQ(rect.bottom - rect.top, 360);

    EXPECT_EQ(painter.Paint(window, helper, scene), 64);  // shown already: nothing drawn, the same answer
    scene.pCenterImage = nullptr;  // the blue disc
    EXPECT_EQ(painter.Paint(window, helper, scene), -1);
    scene.bTurnedOn = false;
    scene.pCenterImage = centre.get();
    EXPECT_EQ(painter.Paint(window, helper, scene), -1);
    scene.bTurnedOn = true;
    Bitmap empty(L"no such picture.png");
    scene.pCenterImage = &empty;
    EXPECT_EQ(painter.Paint(window, helper, scene), 0);
}

TEST_F(RingWindowPainter, AWideCentrePictureIsPlacedByItsWidthAboveTheCentreRow)
{
    CLayeredWindowHelperST recorder(ThisProgram());
    auto face = Picture(200, 100, 0xFFFFFFFF);
    RingWindowScene scene = LaidOutScene(table);
    scene.pCenterImage = face.get();
    ASSERT_EQ(painter.Paint(window, recorder, scene), 200);
    const Frame& held = g_heldFrames[window];
    ASSERT_EQ(held.size.cx, 360);
    auto at = [&](int x, int y) { return held.pixels[static_cast<size_t>(y) * 360 + x]; };
    // The centre is (180, 180): the corner goes 100 up and left of it, the bottom row is 179.
    EXPECT_EQ(at(80, 80), 0xFFFFFFFFu);
    EXPECT_EQ(at(279, 179), 0xFFFFFFFFu);
    EXPECT_EQ(at(79, 80), 0u);
    EXPECT_EQ(at(150, 180), 0u);
    // Without a clock no date box is drawn.
    EXPECT_EQ(at(80 + 133, 80 + 94 + 3), 0xFFFFFFFFu);
    painter.Release();
}

TEST_F(RingWindowPainter, RedrawsLeakNeitherHandlesNorMemory)
{
    auto face = Picture(232, 232), hand = Picture(17, 185), dot = Picture(17, 17), logo = Picture(64, 64);
    const ClockHands hands{hand.get(), hand.get(), hand.get(), dot.get(), face.get()};
    RingWindowScene clock = LaidOutScene(table);
    clock.pCenterImage = face.get();
    clock.bClock = true;
    clock.clock = hands;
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
            table.m_mapHover = {{i % 10, true}};
            RingWindowScene ring = LaidOutScene(table);
            ring.pCenterImage = logo.get();
            ring.ring = painter.Ring(static_cast<ULONGLONG>(i) * 1000, g_shiftKeys);
            clock.width = ring.width;
            clock.height = ring.height;
            clock.time.wSecond = static_cast<WORD>(i % 60);
            painter.Paint(window, helper, ring);
            painter.Paint(window, helper, clock);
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

// The window's state, in the terms the window turns into a scene.
struct WindowState
{
    bool keysActive = false;
    bool turnedOn = true;
    int opacity = 100;
    Image* centre = nullptr;
    bool clockPresent = true;
    ClockHands hands;
    bool secondHand = false;
    SYSTEMTIME local{};
    ULONGLONG now = 0;  // milliseconds, for the key pictures' looks
};

RingWindowScene SceneOf(CRingWindowPainter& painter, const WindowState& state)
{
    RingWindowScene scene = LaidOutScene(*GetKeyTable());
    scene.alpha = OpacityToAlpha(state.opacity);
    scene.bTurnedOn = state.turnedOn;
    scene.pCenterImage = state.centre;
    scene.bClock = !state.keysActive && state.clockPresent;
    if (scene.bClock && state.turnedOn && state.centre)
    {
        scene.clock = state.hands;
        scene.bShowSecondHand = state.secondHand;
        scene.time = ClockTimeOf(state.local, state.secondHand);
    }
    if (state.keysActive)
        scene.ring = painter.Ring(state.now, g_shiftKeys);
    return scene;
}

// Through clock, keys, settings and pictures: after every step the window holds what a painter
// that has never drawn before pushes for that state, a step that changes nothing on the screen
// pushes nothing, and a step that only moves the clock pushes only the clock's square.
TEST_F(RingWindowPainter, TheWindowAlwaysHoldsAFullDrawingOfTheStateAndOnlyChangesArePushed)
{
    CLayeredWindowHelperST recorder(ThisProgram());
    const HWND freshWindow = CreatePopup();
    ASSERT_NE(freshWindow, nullptr);
    PictureFolder folder;
    ASSERT_TRUE(folder.Write(L"BK.png", 0xFFC0C8D0, 48));
    ASSERT_TRUE(folder.Write(L"BKHot.png", 0xFFFF8000, 48));

    auto face = Picture(200, 200, 0xC0FFFFFF), logo = Picture(64, 64);  // see-through: a square drawn twice shows
    auto hour = Hand(9, 121, 0xFFFF0000), minute = Hand(9, 161, 0xFF00FF00), second = Hand(9, 181, 0xFF0000FF);
    auto dot = Picture(11, 11, 0xFFFFFF00);
    auto highlights = Picture(199, 199, 0x30FFFFFF);  // see-through: drawn twice, it shows
    auto otherHour = Hand(13, 101, 0xFF800080), otherMinute = Hand(13, 141, 0xFF008080);
    WindowState state;
    state.centre = face.get();
    state.hands = {hour.get(), minute.get(), second.get(), dot.get(), highlights.get()};
    state.local.wDay = 7;
    state.local.wHour = 10;
    auto at = [&](WORD minuteOfHour, WORD secondOfMinute, WORD milliseconds) {
        state.local.wMinute = minuteOfHour;
        state.local.wSecond = secondOfMinute;
        state.local.wMilliseconds = milliseconds;
    };
    at(41, 5, 200);
    auto layOut = [&](int edges, float keySize) {
        g_nEdgeCount = edges;
        table.m_fKeySize = keySize;
        ComputeRingGeometry();
        BuildRingSlots();
    };
    auto hover = [&](int place) { table.m_mapHover = {{place, true}}; };
    enum Push { kNothing, kClockSquare, kWhole };
    const struct
    {
        const char* change;
        Push push;
        std::function<void()> apply;
    } steps[] = {
        {"first paint: the clock", kWhole, [] {}},
        {"a tick later", kNothing, [&] { at(41, 5, 250); }},
        {"the next second, no second hand", kNothing, [&] { at(41, 6, 0); }},
        {"the next minute", kClockSquare, [&] { at(42, 0, 0); }},
        {"second hand shown", kWhole, [&] { state.secondHand = true; }},
        {"the next second", kClockSquare, [&] { at(42, 1, 0); }},
        {"within that second", kNothing, [&] { at(42, 1, 950); }},
        {"half a minute on: the hand points down", kClockSquare, [&] { at(42, 30, 0); }},
        {"the next minute, with the second hand", kClockSquare, [&] { at(43, 0, 0); }},
        {"the hand turned slantwise", kClockSquare, [&] { at(43, 7, 0); }},
        {"and a second on", kClockSquare, [&] { at(43, 8, 0); }},
        {"midnight: the next day", kClockSquare, [&] {
             state.local.wDay = 8;
             state.local.wHour = 0;
             at(0, 0, 0);
         }},
        {"opacity", kWhole, [&] { state.opacity = 60; }},
        {"another theme's hands", kWhole, [&] {
             state.hands.pHourHand = otherHour.get();
             state.hands.pMinuteHand = otherMinute.get();
         }},
        {"a theme without a second hand picture", kWhole, [&] { state.hands.pSecondHand = nullptr; }},
        {"the next second: nothing moves", kNothing, [&] { at(0, 1, 0); }},
        {"the face loaded anew in place", kWhole, [&] {
             Graphics(face.get()).Clear(Color(0xFFE0E0D0));
             painter.PushNextPaint();
         }},
        {"keyboard shown", kWhole, [&] { state.keysActive = true; state.centre = logo.get(); }},
        {"a tick, the pointer still", kNothing, [&] { state.now += 50; }},
        {"a place hovered", kWhole, [&] { hover(3); }},
        {"still hovered", kNothing, [&] { state.now += 50; }},
        {"the next place hovered", kWhole, [&] { hover(4); }},
        {"sense edge", kWhole, [&] { g_bDisplaySenseEdge = true; }},
        {"a place fired", kWhole, [&] {
             table.m_mapFired[5] = false;
             BuildRingSlots();
             table.m_mapFired.clear();
             table.m_mapHover.clear();
         }},
        {"outside after the firing, a minute later", kNothing, [&] { state.now += 50; at(43, 0, 0); }},
        {"Caps Lock on", kWhole, [] { SetKeys(true, false); }},
        // The captions as drawn decide: both raise the lone letters alike.
        {"Shift down as well", kNothing, [] { SetKeys(true, true); }},
        {"Caps Lock off, Shift still down", kNothing, [] { SetKeys(false, true); }},
        {"both off", kWhole, [] { SetKeys(false, false); }},
        {"another level", kWhole, [&] { table.EnterLevel("01"); BuildRingSlots(); }},
        {"its next page", kWhole, [&] { table.m_nPageOffset = 9; BuildRingSlots(); }},
        {"key font", kWhole, [] { g_nFontSize = 9; g_bFontIsItalic = 1; }},
        {"character font", kWhole, [&] {
             table.EnterLevel("02");
             BuildRingSlots();
             g_nCharFontSize = 20;
             g_bCharFontIsBold = 1;
         }},
        {"key picture replaced", kWhole, [&] {
             folder.Write(L"BK.png", 0xFF20A040, 32);
             state.now += CKeyPictures::kLookAgainMs;
         }},
        {"hot picture removed", kWhole, [&] {
             folder.Remove(L"BKHot.png");
             state.now += CKeyPictures::kLookAgainMs;
             hover(8);
         }},
        {"key size", kWhole, [&] { layOut(12, 40); hover(2); }},
        {"edge count", kWhole, [&] { layOut(8, 64); }},
        {"turned off", kWhole, [&] { state.turnedOn = false; state.keysActive = false; state.centre = face.get(); }},
        {"a minute later, off", kNothing, [&] { at(44, 0, 0); }},
        {"turned on", kWhole, [&] { state.turnedOn = true; state.keysActive = true; state.centre = logo.get(); }},
        {"keyboard hidden", kWhole, [&] { state.keysActive = false; state.centre = face.get(); }},
        {"no clock theme: the background picture", kWhole, [&] { state.clockPresent = false; state.centre = logo.get(); }},
        {"no centre picture: the blue disc", kWhole, [&] { state.centre = nullptr; }},
    };
    for (const auto& step : steps)
    {
        step.apply();
        const int pushes = g_pushes, partialPushes = g_partialPushes;
        painter.Paint(window, recorder, SceneOf(painter, state));
        const Push pushed = g_pushes == pushes ? kNothing : g_partialPushes > partialPushes ? kClockSquare : kWhole;
        EXPECT_EQ(pushed, step.push) << step.change;
        const Frame held = g_heldFrames[window];
        ASSERT_EQ(held.pixels.size(), static_cast<size_t>(table.m_nWindowWidth) * table.m_nWindowHeight) << step.change;

        CRingWindowPainter fresh;
        SetWindowPos(freshWindow, nullptr, held.position.x, held.position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        fresh.Paint(freshWindow, recorder, SceneOf(fresh, state));
        fresh.Release();
        EXPECT_TRUE(held == g_heldFrames[freshWindow]) << step.change;
    }
    DestroyWindow(freshWindow);
    painter.Release();
    g_bFontIsItalic = g_bCharFontIsBold = 0;
    g_bDisplaySenseEdge = false;
}

} // namespace
