#include "defaultring.h"
#include "keyboardstate.h"
#include "picturefolder.h"
#include "programfolder.h"
#include "ringdrawing.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

using namespace Gdiplus;

namespace {

class RingDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LayOutDefaultRing();
        // The test's own folder holds no key pictures.
        g_strExeFolder.Empty();
    }

    // Draws onto a transparent surface of the ring window's size, a second after the drawing
    // before, so that the key pictures' files are looked at again.
    void Draw()
    {
        now += CKeyPictures::kLookAgainMs;
        surface = DrawnBy(ring);
    }
    std::unique_ptr<Bitmap> DrawnBy(CRingDrawing& drawing)
    {
        auto drawn = std::make_unique<Bitmap>(table.m_nWindowWidth, table.m_nWindowHeight, PixelFormat32bppARGB);
        Graphics graphics(drawn.get());
        graphics.Clear(Color(0));
        drawing.DrawRing(graphics, drawing.Scene(now, g_shiftKeys));
        return drawn;
    }
    ARGB At(float x, float y)
    {
        Color colour;
        surface->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &colour);
        return colour.GetValue();
    }
    ARGB AtAngle(double degrees, double radius)
    {
        const double radians = degrees * std::numbers::pi / 180;
        return At(static_cast<float>(180 + radius * std::cos(radians)),
                  static_cast<float>(180 + radius * std::sin(radians)));
    }
    // Ink of the caption: dark pixels in the key's square.
    struct Ink { int count = 0; double meanX = 0; };
    Ink InkOf(int place)
    {
        const RINGSLOT& slot = table.m_vecSlots.at(place);
        Ink ink;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
            {
                Color c;
                surface->GetPixel(static_cast<INT>(slot.fLeft) + x, static_cast<INT>(slot.fTop) + y, &c);
                if (c.GetA() > 200 && c.GetR() < 90 && c.GetG() < 90 && c.GetB() < 90)
                {
                    ++ink.count;
                    ink.meanX += x;
                }
            }
        if (ink.count)
            ink.meanX /= ink.count;
        return ink;
    }

    CKeyTable& table = *GetKeyTable();
    CRingDrawing ring;
    ULONGLONG now = 0;
    std::unique_ptr<Bitmap> surface;
};

TEST_F(RingDrawing, PlacesWithoutPicturesAreLightBlueDiscsWithCentredCaptions)
{
    Draw();
    EXPECT_EQ(At(180, 180) >> 24, 0u);
    for (int place = 0; place < 12; ++place)
    {
        const RINGSLOT& slot = table.m_vecSlots.at(place);
        const float x = std::trunc(slot.fLeft), y = std::trunc(slot.fTop);
        EXPECT_EQ(At(x + 24, y + 2), 0xFFADD8E6u) << place;
        const double placeAngle = -75 + 30 * place;
        EXPECT_EQ(AtAngle(placeAngle, 92.73 + 20), 0xFFADD8E6u) << place;
        EXPECT_EQ(AtAngle(placeAngle, 92.73 + 27) >> 24, 0u) << place;
        EXPECT_GT(InkOf(place).count, 10) << place;
    }
    // Captions are centred on the key's centre: "NEXT" and "MAIN" are far wider than half a key.
    EXPECT_NEAR(InkOf(10).meanX, 24, 4);
    EXPECT_NEAR(InkOf(11).meanX, 24, 4);
}

TEST_F(RingDrawing, FiredPlaceIsABlueSquareAndIgnoresTheHover)
{
    table.m_mapFired[4] = false;
    BuildRingSlots();
    table.m_mapFired.clear();
    table.m_mapHover[4] = true;
    g_bDisplaySenseEdge = true;
    Draw();
    const RINGSLOT& slot = table.m_vecSlots.at(4);
    EXPECT_EQ(At(std::trunc(slot.fLeft) + 1, std::trunc(slot.fTop) + 1), 0xFF0000FFu);
    EXPECT_EQ(At(std::trunc(slot.fLeft) + 46, std::trunc(slot.fTop) + 46), 0xFF0000FFu);
    EXPECT_EQ(table.m_mapHover.size(), 1u);
    EXPECT_GT(InkOf(4).count, 10);  // the caption is drawn on top
    EXPECT_NE(AtAngle(-75 + 120, 116.73), 0xFFFFFF00u);  // no sense edge
}

TEST_F(RingDrawing, HoveredPlaceIsHotWithItsSenseEdgeUnderIt)
{
    table.m_mapHover[0] = true;
    g_bDisplaySenseEdge = true;
    Draw();
    const RINGSLOT& slot = table.m_vecSlots.at(0);
    EXPECT_EQ(At(std::trunc(slot.fLeft) + 24, std::trunc(slot.fTop) + 2), 0xFFFFFF00u);
    // The edge: an arc of the outer circle (92.73 + 24) over place 0's sector, -90 to -60 degrees.
    EXPECT_EQ(AtAngle(-85, 116.73), 0xFFFFFF00u);
    EXPECT_EQ(AtAngle(-65, 116.73), 0xFFFFFF00u);
    EXPECT_EQ(AtAngle(-95, 118) >> 24, 0u);
    EXPECT_EQ(AtAngle(-55, 118) >> 24, 0u);

    // Drawing leaves the mark alone: the place stays hot until the tracker clears it.
    EXPECT_EQ(table.m_mapHover.size(), 1u);
    Draw();
    EXPECT_EQ(At(std::trunc(slot.fLeft) + 24, std::trunc(slot.fTop) + 2), 0xFFFFFF00u);
    table.m_mapHover.clear();
    Draw();
    EXPECT_EQ(At(std::trunc(slot.fLeft) + 24, std::trunc(slot.fTop) + 2), 0xFFADD8E6u);
    EXPECT_EQ(AtAngle(-85, 118) >> 24, 0u);
}

TEST_F(RingDrawing, KeyPicturesFollowTheirFileAndTheKeySize)
{
    PictureFolder folder;
    auto corner = [&](int place, float dx, float dy) {
        const RINGSLOT& slot = table.m_vecSlots.at(place);
        return At(std::trunc(slot.fLeft) + dx, std::trunc(slot.fTop) + dy);
    };
    ASSERT_TRUE(folder.Write(L"BK.png", 0xFFFF0000, 48));
    Draw();
    EXPECT_EQ(corner(0, 2, 2), 0xFFFF0000u);
    // The file is free to be replaced while the ring shows it; a smaller picture is stretched.
    ASSERT_TRUE(folder.Write(L"BK.png", 0xFF00FF00, 24));
    Draw();
    EXPECT_EQ(corner(0, 2, 2), 0xFF00FF00u);
    EXPECT_EQ(corner(0, 45, 45), 0xFF00FF00u);

    table.m_fKeySize = 40;
    ComputeRingGeometry();
    BuildRingSlots();
    Draw();
    EXPECT_EQ(corner(0, 37, 37), 0xFF00FF00u);
    EXPECT_EQ(corner(0, 44, 2) >> 24, 0u);  // no longer a 48-pixel square

    folder.Remove(L"BK.png");
    Draw();
    EXPECT_EQ(corner(0, 2, 2) >> 24, 0u);
    EXPECT_EQ(corner(0, 20, 2), 0xFFADD8E6u);  // the disc
    ASSERT_TRUE(folder.WriteText(L"BK.png"));
    Draw();
    EXPECT_EQ(corner(0, 20, 2) >> 24, 0u);  // a file that is no picture draws nothing
}

// The files are looked at once a second, not on every 50 ms tick; a new key size looks at once.
TEST_F(RingDrawing, KeyPictureFilesAreLookedAtOnceASecond)
{
    PictureFolder folder;
    auto corner = [&] { return At(std::trunc(table.m_vecSlots[0].fLeft) + 2, std::trunc(table.m_vecSlots[0].fTop) + 2); };
    auto drawAt = [&](ULONGLONG at) {
        now = at;
        surface = DrawnBy(ring);
    };
    ASSERT_TRUE(folder.Write(L"BK.png", 0xFFFF0000, 48));
    drawAt(5000);
    EXPECT_EQ(corner(), 0xFFFF0000u);
    const unsigned generation = ring.Scene(5000, g_shiftKeys).picturesGeneration;

    ASSERT_TRUE(folder.Write(L"BK.png", 0xFF00FF00, 24));
    drawAt(5000 + CKeyPictures::kLookAgainMs - 1);
    EXPECT_EQ(corner(), 0xFFFF0000u);
    EXPECT_EQ(ring.Scene(now, g_shiftKeys).picturesGeneration, generation);
    drawAt(5000 + CKeyPictures::kLookAgainMs);
    EXPECT_EQ(corner(), 0xFF00FF00u);
    EXPECT_NE(ring.Scene(now, g_shiftKeys).picturesGeneration, generation);

    folder.Remove(L"BK.png");
    table.m_fKeySize = 40;
    ComputeRingGeometry();
    BuildRingSlots();
    drawAt(now + 1);
    EXPECT_EQ(corner() >> 24, 0u);  // gone: the disc, whose corner is empty
    EXPECT_EQ(ring.Scene(now, g_shiftKeys).pNormalPicture, nullptr);
}

std::vector<ARGB> Pixels(Bitmap& bitmap)
{
    const Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
    std::vector<ARGB> pixels(static_cast<size_t>(all.Width) * all.Height);
    BitmapData data{};
    data.Width = all.Width;
    data.Height = all.Height;
    data.Stride = all.Width * 4;
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = pixels.data();
    bitmap.LockBits(&all, ImageLockModeRead | ImageLockModeUserInputBuf, PixelFormat32bppARGB, &data);
    bitmap.UnlockBits(&data);
    return pixels;
}

// Whatever the ring drew before, each redraw shows what a first drawing of the same state shows:
// nothing kept between redraws goes stale.
TEST_F(RingDrawing, EveryRedrawMatchesAFirstDrawingOfTheSameState)
{
    PictureFolder folder;
    ASSERT_TRUE(folder.Write(L"BK.png", 0xFFC0C8D0, 48));
    ASSERT_TRUE(folder.Write(L"BKHot.png", 0xFFFF8000, 48));
    auto layOut = [&](int edges, float keySize) {
        g_nEdgeCount = edges;
        table.m_fKeySize = keySize;
        ComputeRingGeometry();
        BuildRingSlots();
    };
    auto fire = [&](int place) {
        table.m_mapFired[place] = false;
        BuildRingSlots();
        table.m_mapFired.clear();
    };
    auto hover = [&](int place) { table.m_mapHover = {{place, true}}; };
    const struct
    {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"first drawing", [] {}},
        {"a place hovered", [&] { hover(3); }},
        {"the next place hovered", [&] { hover(4); }},
        {"hovered no more", [&] { table.m_mapHover.clear(); }},
        {"sense edge", [&] { g_bDisplaySenseEdge = true; hover(0); }},
        {"sense edge across the start", [&] { hover(11); }},
        {"a place fired", [&] { fire(5); hover(5); }},
        {"its neighbour hovered", [&] { hover(6); }},
        {"slots rebuilt", [&] { BuildRingSlots(); table.m_mapHover.clear(); }},
        {"Caps Lock on", [] { SetKeys(true, false); }},
        {"Shift down", [] { SetKeys(true, true); }},
        {"both off", [] { SetKeys(false, false); }},
        {"another level", [&] { table.EnterLevel("01"); BuildRingSlots(); }},
        {"its next page", [&] { table.m_nPageOffset = 9; BuildRingSlots(); }},
        {"key font", [] { g_nFontSize = 9; g_bFontIsItalic = 1; }},
        {"character font", [&] { table.EnterLevel("02"); BuildRingSlots(); g_nCharFontSize = 20; g_bCharFontIsBold = 1; }},
        {"missing family", [] { g_strCharFontName = L"No Such Family"; }},
        {"picture replaced", [&] { folder.Write(L"BK.png", 0xFF20A040, 32); }},
        {"hot picture removed", [&] { folder.Remove(L"BKHot.png"); hover(8); }},
        {"key size", [&] { layOut(12, 40); hover(2); }},
        {"edge count", [&] { layOut(8, 64); }},
    };
    for (const auto& step : steps)
    {
        step.apply();
        Draw();
        CRingDrawing first;
        const auto expected = DrawnBy(first);
        first.Release();
        const auto drawn = Pixels(*surface), wanted = Pixels(*expected);
        EXPECT_EQ(std::mismatch(drawn.begin(), drawn.end(), wanted.begin()).first - drawn.begin(),
                  static_cast<std::ptrdiff_t>(drawn.size()))
            << step.change;
    }
    SetKeys(false, false);
    g_bFontIsItalic = g_bCharFontIsBold = 0;
}

TEST(ShiftedCaption, CapsLockAndShiftRules)
{
    const struct { const char* caption; bool caps; bool shift; const char* drawn; } cases[] = {
        {"a", true, false, "A"},     {"ab", true, false, "ab"},  {"abc", false, true, "A"},
        {"1", false, true, "!"},     {"10", false, true, "!"},   {"Space", false, true, "Space"},
        {"a", true, true, "A"},      {"9", false, true, "("},    {"2", false, true, "@"},
        {"z", false, false, "z"},    {"", true, true, ""},       {"\xA1\xFB", true, true, "\xA1\xFB"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShiftedCaption(c.caption, c.caps, c.shift), c.drawn) << c.caption << c.caps << c.shift;
}

TEST(MeasureTextPath, GivesTheInkExtentAtTheSizeTakenAsPixels)
{
    FontFamily family(L"Tahoma");
    Font font(&family, 12, FontStyleRegular, UnitPoint);
    StringFormat format(0, LANG_NEUTRAL);
    format.SetAlignment(StringAlignmentCenter);
    const SizeF capital = MeasureTextPath(font, format, L"A");
    EXPECT_NEAR(capital.Width, 7.3, 1.0);
    EXPECT_NEAR(capital.Height, 8.7, 1.0);
    EXPECT_GT(MeasureTextPath(font, format, L"g").Height, MeasureTextPath(font, format, L"a").Height);
}

} // namespace
