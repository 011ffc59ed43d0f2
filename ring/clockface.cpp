#include "clockface.h"

#include "gdiplusfonts.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

using namespace Gdiplus;

namespace {

bool HasPixels(Image* image)
{
    return image && image->GetWidth() > 0 && image->GetHeight() > 0;
}

// Where a hand's image goes when turned about its centre with that centre on the pivot: the
// corners that its top-left, top-right and bottom-left corners take.
void PlaceHand(Image& hand, int px, int py, REAL degrees, Point (&corners)[3])
{
    const INT hw = static_cast<INT>(hand.GetWidth());
    const INT hh = static_cast<INT>(hand.GetHeight());
    Matrix transform;
    transform.Translate(static_cast<REAL>(px), static_cast<REAL>(py));
    transform.Rotate(degrees);
    transform.Translate(static_cast<REAL>(-(hw / 2)), static_cast<REAL>(-(hh / 2)));
    corners[0] = Point(0, 0);
    corners[1] = Point(hw, 0);
    corners[2] = Point(0, hh);
    transform.TransformPoints(corners, 3);
}

void DrawHand(Graphics& graphics, Image* hand, int px, int py, REAL degrees, INT sourceX, INT sourceY)
{
    if (!HasPixels(hand))
        return;
    Point corners[3];
    PlaceHand(*hand, px, py, degrees, corners);
    graphics.DrawImage(hand, corners, 3, sourceX, sourceY, static_cast<INT>(hand->GetWidth()),
                       static_cast<INT>(hand->GetHeight()), UnitPixel);
}

// The pixels a turned hand can touch: its corners' bounds, and one pixel more each way, which the
// smoothing of a turned image reaches.
RECT HandBounds(Image* hand, int px, int py, REAL degrees)
{
    if (!HasPixels(hand))
        return {};
    Point corners[3];
    PlaceHand(*hand, px, py, degrees, corners);
    const Point fourth(corners[1].X + corners[2].X - corners[0].X, corners[1].Y + corners[2].Y - corners[0].Y);
    const auto [left, right] = std::minmax({corners[0].X, corners[1].X, corners[2].X, fourth.X});
    const auto [top, bottom] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, fourth.Y});
    return {left - 1, top - 1, right + 2, bottom + 2};
}

// Draws an image unturned at its own size, centred on the pivot.
void DrawCentred(Graphics& graphics, Image* image, int px, int py)
{
    if (!HasPixels(image))
        return;
    const INT iw = static_cast<INT>(image->GetWidth());
    const INT ih = static_cast<INT>(image->GetHeight());
    graphics.DrawImage(image, Rect(px - iw / 2, py - ih / 2, iw, ih), 0, 0, iw, ih, UnitPixel);
}

// The part of the clock that changes once a minute: the date box with the day, the hour and minute hands.
void DrawMinutePart(Graphics& graphics, int w, int h, const ClockHands& clock, const ClockTime& time)
{
    const int px = w / 2 + 1;
    const int py = h / 2 + 1;

    const int boxX = (2 * w) / 3;
    const int boxY = w / 2 - 6;
    Pen boxPen(Color(0xFF000000), 1.0f);
    graphics.DrawRectangle(&boxPen, boxX, boxY, 14, 14);

    wchar_t day[8];
    swprintf(day, 8, L"%02d", time.wDay);
    CPointFont dayFont(L"Tahoma", 8.0f, FontStyleRegular);
    SolidBrush black{Color(0xFF000000)};
    graphics.DrawString(day, -1, &dayFont.Get(),
                        PointF(static_cast<REAL>(boxX), static_cast<REAL>(boxY)), &black);

    DrawHand(graphics, clock.pHourHand, px, py, 30.0f * time.wHour + 0.5f * time.wMinute, 0, 0);
    DrawHand(graphics, clock.pMinuteHand, px, py, 6.0f * time.wMinute, 0, 0);
}

REAL SecondHandDegrees(const ClockTime& time) { return 6.0f * time.wSecond; }

// What is drawn over it: the second hand (or the cap in its place) and the highlights.
void DrawSecondPart(Graphics& graphics, int w, int h, const ClockHands& clock, const ClockTime& time,
                    bool showSecondHand)
{
    const int px = w / 2 + 1;
    const int py = h / 2 + 1;
    if (showSecondHand)
        DrawHand(graphics, clock.pSecondHand, px, py, SecondHandDegrees(time), -1, -1);
    else
        DrawCentred(graphics, clock.pSecondDot, px, py);
    DrawCentred(graphics, clock.pHighlights, px, py);
}

} // namespace

ClockTime ClockTimeOf(const SYSTEMTIME& local, bool showSecondHand)
{
    return {local.wDay, local.wHour, local.wMinute, showSecondHand ? local.wSecond : WORD{0}};
}

UINT MillisecondsToNextClockChange(const SYSTEMTIME& local, bool showSecondHand)
{
    const UINT toNextSecond = 1000 - std::min<UINT>(local.wMilliseconds, 999);
    if (showSecondHand)
        return toNextSecond;
    return (59 - std::min<UINT>(local.wSecond, 59)) * 1000 + toNextSecond;
}

BYTE OpacityToAlpha(int percent)
{
    if (percent < 0 || percent > 100)
        percent = 100;
    // 2.55 is not exact in binary, so 100 gives 254: the window is never quite opaque.
    return static_cast<BYTE>(static_cast<int>(percent * 2.55));
}

bool CCentreComposer::Inputs::SameMinute(const Inputs& other) const
{
    Inputs sameSecond = other;
    sameSecond.time.wSecond = time.wSecond;
    return *this == sameSecond;
}

CCentreComposer::Composition CCentreComposer::Compose(Image& centreImage, const ClockHands* pClock,
                                                      const ClockTime& time, bool showSecondHand)
{
    const int w = static_cast<int>(centreImage.GetWidth());
    const int h = static_cast<int>(centreImage.GetHeight());
    if (w <= 0 || h <= 0)
    {
        Forget();
        return {};
    }
    Inputs inputs{&centreImage, std::nullopt, time, showSecondHand};
    if (pClock)
        inputs.clock = *pClock;
    if (m_composedFrom == inputs)
        return {m_pComposed.get(), {}};

    RECT changed{0, 0, w, h};
    if (pClock && m_composedFrom && m_composedFrom->SameMinute(inputs))
    {
        // Only the second hand has moved (a clock without one changes once a minute).
        const int px = w / 2 + 1;
        const int py = h / 2 + 1;
        const RECT before = HandBounds(pClock->pSecondHand, px, py, SecondHandDegrees(m_composedFrom->time));
        const RECT now = HandBounds(pClock->pSecondHand, px, py, SecondHandDegrees(time));
        const RECT picture = changed;
        UnionRect(&changed, &before, &now);
        IntersectRect(&changed, &changed, &picture);
    }
    else
    {
        m_pMinutePart = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
        Graphics graphics(m_pMinutePart.get());
        graphics.DrawImage(&centreImage, Rect(0, 0, w, h), 0, 0, w, h, UnitPixel);
        if (pClock)
            DrawMinutePart(graphics, w, h, *pClock, time);
        m_pComposed = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    }
    m_composedFrom = inputs;
    if (IsRectEmpty(&changed))
        return {m_pComposed.get(), changed};

    // The minute's part where it changed, then the rest of the clock over it there.
    const Rect area(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
    BitmapData from{}, to{};
    m_pMinutePart->LockBits(&area, ImageLockModeRead, PixelFormat32bppARGB, &from);
    m_pComposed->LockBits(&area, ImageLockModeWrite, PixelFormat32bppARGB, &to);
    for (UINT row = 0; row < from.Height; ++row)
        std::memcpy(static_cast<BYTE*>(to.Scan0) + row * to.Stride, static_cast<const BYTE*>(from.Scan0) + row * from.Stride,
                    static_cast<size_t>(from.Width) * 4);
    m_pComposed->UnlockBits(&to);
    m_pMinutePart->UnlockBits(&from);
    if (pClock)
    {
        Graphics graphics(m_pComposed.get());
        graphics.SetClip(area);
        DrawSecondPart(graphics, w, h, *pClock, time, showSecondHand);
    }
    return {m_pComposed.get(), changed};
}

void CCentreComposer::Forget()
{
    m_composedFrom.reset();
    m_pMinutePart.reset();
    m_pComposed.reset();
}
