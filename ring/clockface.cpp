#include "clockface.h"

#include "gdiplusfonts.h"

#include <algorithm>
#include <cwchar>

using namespace Gdiplus;

namespace {

bool HasPixels(Image* image)
{
    return image && image->GetWidth() > 0 && image->GetHeight() > 0;
}

// Turns a hand about the centre of its own image and puts that centre on the pivot.
void DrawHand(Graphics& graphics, Image* hand, int px, int py, REAL degrees, INT sourceX, INT sourceY)
{
    if (!HasPixels(hand))
        return;
    const INT hw = static_cast<INT>(hand->GetWidth());
    const INT hh = static_cast<INT>(hand->GetHeight());
    Matrix transform;
    transform.Translate(static_cast<REAL>(px), static_cast<REAL>(py));
    transform.Rotate(degrees);
    transform.Translate(static_cast<REAL>(-(hw / 2)), static_cast<REAL>(-(hh / 2)));
    Point corners[3] = {Point(0, 0), Point(hw, 0), Point(0, hh)};
    transform.TransformPoints(corners, 3);
    graphics.DrawImage(hand, corners, 3, sourceX, sourceY, hw, hh, UnitPixel);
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

void DrawClockOverlay(Graphics& graphics, int w, int h, const ClockHands& clock, const ClockTime& time,
                      bool showSecondHand)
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
    if (showSecondHand)
        DrawHand(graphics, clock.pSecondHand, px, py, 6.0f * time.wSecond, -1, -1);
    else
        DrawCentred(graphics, clock.pSecondDot, px, py);
    DrawCentred(graphics, clock.pHighlights, px, py);
}

int ComposeCentre(Graphics& surface, Image& centreImage, const ClockHands* pClock, const ClockTime& time,
                  bool showSecondHand, int cx, int cy)
{
    const int w = static_cast<int>(centreImage.GetWidth());
    const int h = static_cast<int>(centreImage.GetHeight());
    if (w <= 0 || h <= 0)
        return 0;
    Bitmap centre(w, h, PixelFormat32bppARGB);
    {
        Graphics graphics(&centre);
        graphics.DrawImage(&centreImage, Rect(0, 0, w, h), 0, 0, w, h, UnitPixel);
        if (pClock)
            DrawClockOverlay(graphics, w, h, *pClock, time, showSecondHand);
    }
    surface.DrawImage(&centre, Rect(cx - w / 2, cy - w / 2, w, h), 0, 0, w, h, UnitPixel);
    return w;
}
