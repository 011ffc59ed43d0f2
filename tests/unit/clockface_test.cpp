#include "clockface.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <numbers>

using namespace Gdiplus;

namespace {

std::unique_ptr<Bitmap> Filled(int w, int h, ARGB colour, Rect area)
{
    auto image = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    Graphics graphics(image.get());
    graphics.Clear(Color(0));
    SolidBrush brush{Color(colour)};
    graphics.FillRectangle(&brush, area);
    return image;
}

// A hand pointing to 12 o'clock: the upper half of the image, from its centre upwards.
std::unique_ptr<Bitmap> Hand(int w, int h, ARGB colour)
{
    return Filled(w, h, colour, Rect(w / 2 - 2, 0, 5, h / 2));
}

struct Theme
{
    std::unique_ptr<Bitmap> face = Filled(200, 200, 0xFFFFFFFF, Rect(0, 0, 200, 200));
    std::unique_ptr<Bitmap> hour = Hand(9, 121, 0xFFFF0000);
    std::unique_ptr<Bitmap> minute = Hand(9, 161, 0xFF00FF00);
    std::unique_ptr<Bitmap> second = Hand(9, 181, 0xFF0000FF);
    std::unique_ptr<Bitmap> dot = Filled(11, 11, 0xFFFFFF00, Rect(0, 0, 11, 11));
    ClockHands Hands() const { return {hour.get(), minute.get(), second.get(), dot.get(), nullptr}; }
};

// The clock as composed, looked at as if its top-left corner were at (80, 80).
struct Composed
{
    CCentreComposer composer;
    Bitmap* picture = nullptr;

    Composed(Image& face, const ClockHands* clock, WORD hour, WORD minute, WORD second, bool showSecondHand)
    {
        ClockTime time{};
        time.wDay = 7;
        time.wHour = hour;
        time.wMinute = minute;
        time.wSecond = second;
        picture = composer.Compose(face, clock, time, showSecondHand).pPicture;
    }
    ~Composed() { composer.Forget(); }
    Color At(int x, int y)
    {
        Color colour;
        picture->GetPixel(x - 80, y - 80, &colour);
        return colour;
    }
    // The pixel `distance` from the pivot in the direction of a hand turned by `degrees`.
    Color AlongHand(double degrees, double distance)
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        // Face top-left at (80, 80); the pivot is (w / 2 + 1, h / 2 + 1) inside the face.
        return At(static_cast<int>(std::lround(181 + distance * std::sin(radians))),
                  static_cast<int>(std::lround(181 - distance * std::cos(radians))));
    }
};

bool Is(Color c, ARGB rgb)
{
    return c.GetA() == 255 && (c.GetValue() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

TEST(Clock, HandsTurnAboutThePivotByTheTime)
{
    Theme theme;
    const ClockHands hands = theme.Hands();
    Composed clock(*theme.face, &hands, 15, 30, 45, true);
    EXPECT_EQ(clock.picture->GetWidth(), 200u);
    // 15:30:45: hour 30 x 15 + 0.5 x 30 = 465 (105) degrees, minute 180, second 270.
    EXPECT_TRUE(Is(clock.AlongHand(105, 40), 0xFF0000));
    EXPECT_TRUE(Is(clock.AlongHand(180, 60), 0x00FF00));
    EXPECT_TRUE(Is(clock.AlongHand(270, 70), 0x0000FF));
    for (double elsewhere : {0.0, 90.0, 285.0})
    {
        const Color c = clock.AlongHand(elsewhere, 40);
        EXPECT_TRUE(Is(c, 0xFFFFFF)) << elsewhere << " " << std::hex << c.GetValue();
    }
}

TEST(Clock, CapReplacesTheSecondHandWhenItIsHidden)
{
    Theme theme;
    const ClockHands hands = theme.Hands();
    Composed clock(*theme.face, &hands, 9, 0, 15, false);
    EXPECT_TRUE(Is(clock.AlongHand(270, 40), 0xFF0000));  // 09:00, hour hand at 270
    EXPECT_TRUE(Is(clock.AlongHand(0, 60), 0x00FF00));
    EXPECT_TRUE(Is(clock.AlongHand(90, 70), 0xFFFFFF));   // no second hand at 15 s
    EXPECT_TRUE(Is(clock.At(181, 181), 0xFFFF00));
    EXPECT_TRUE(Is(clock.At(181 + 5, 181 + 5), 0xFFFF00));
    EXPECT_TRUE(Is(clock.At(181 + 6, 181 + 6), 0xFFFFFF));
}

TEST(Clock, DateBoxSitsRightOfThePivotFromTheFaceWidth)
{
    Theme theme;
    const ClockHands hands = theme.Hands();
    Composed clock(*theme.face, &hands, 12, 0, 0, false);
    // Box outline at (2w/3, w/2 - 6) = (133, 94) of the face, 14 x 14, the face at (80, 80).
    const int left = 80 + 133, top = 80 + 94;
    EXPECT_TRUE(Is(clock.At(left, top + 12), 0x000000));
    EXPECT_TRUE(Is(clock.At(left + 14, top + 12), 0x000000));
    EXPECT_TRUE(Is(clock.At(left + 3, top + 14), 0x000000));
    EXPECT_TRUE(Is(clock.At(left - 1, top + 12), 0xFFFFFF));
    EXPECT_TRUE(Is(clock.At(left + 15, top + 12), 0xFFFFFF));
    int ink = 0;  // the day "07" is written from the box's corner
    for (int y = top + 1; y < top + 14; ++y)
        for (int x = left + 1; x < left + 14; ++x)
            ink += clock.At(x, y).GetR() < 128;
    EXPECT_GT(ink, 8);
}

TEST(Clock, PictureWithoutPixelsComposesNothing)
{
    Bitmap empty(L"no such picture.png");
    Composed picture(empty, nullptr, 12, 0, 0, false);
    EXPECT_EQ(picture.picture, nullptr);
}

TEST(Clock, ChangesOnTheNextSecondWithTheSecondHandAndOnTheNextMinuteWithout)
{
    const struct { WORD second, milliseconds; bool secondHand; UINT wait; } cases[] = {
        {0, 0, true, 1000},      {0, 1, true, 999},       {12, 999, true, 1},
        {59, 500, true, 500},    {0, 0, false, 60000},    {0, 1, false, 59999},
        {30, 250, false, 29750}, {59, 999, false, 1},     {60, 0, false, 1000},  // a leap second
    };
    for (const auto& c : cases)
    {
        SYSTEMTIME local{};
        local.wSecond = c.second;
        local.wMilliseconds = c.milliseconds;
        EXPECT_EQ(MillisecondsToNextClockChange(local, c.secondHand), c.wait)
            << c.second << "." << c.milliseconds << " " << c.secondHand;
    }

    SYSTEMTIME local{};
    local.wYear = 2024;
    local.wDay = 7;
    local.wHour = 23;
    local.wMinute = 59;
    local.wSecond = 58;
    local.wMilliseconds = 640;
    EXPECT_EQ(ClockTimeOf(local, true), (ClockTime{7, 23, 59, 58}));
    EXPECT_EQ(ClockTimeOf(local, false), (ClockTime{7, 23, 59, 0}));  // the seconds show nowhere
}

TEST(Opacity, PercentToConstantAlpha)
{
    const struct { int percent; BYTE alpha; } cases[] = {
        {0, 0}, {10, 25}, {20, 51}, {30, 76}, {40, 102}, {50, 127}, {60, 153}, {70, 178},
        {80, 204}, {90, 229}, {100, 254}, {101, 254}, {255, 254}, {-1, 254}};
    for (const auto& c : cases)
        EXPECT_EQ(OpacityToAlpha(c.percent), c.alpha) << c.percent;
}

} // namespace
