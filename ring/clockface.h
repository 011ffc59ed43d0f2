#pragma once
// The centre of the ring window: the centre picture, and over it at rest the clock's date box,
// day of the month and hands.
#include <windows.h>
#include <gdiplus.h>

// Images of a clock theme; any of them may be null or an image that failed to load, which then
// contributes nothing. Hands are drawn pointing to 12 o'clock.
struct ClockHands
{
    Gdiplus::Image* pHourHand = nullptr;
    Gdiplus::Image* pMinuteHand = nullptr;
    Gdiplus::Image* pSecondHand = nullptr;
    Gdiplus::Image* pSecondDot = nullptr;
    Gdiplus::Image* pHighlights = nullptr;
};

// SourceConstantAlpha for an opacity percent; a percent outside 0..100 counts as 100.
BYTE OpacityToAlpha(int percent);

// Composes the centre picture with, when `pClock` is given, the clock for `time`, and draws it at
// its own size with its top-left corner at (cx - w / 2, cy - w / 2). Returns its width w (0 for
// a picture without pixels, which draws nothing).
int ComposeCentre(Gdiplus::Graphics& surface, Gdiplus::Image& centreImage, const ClockHands* pClock,
                  const SYSTEMTIME& time, bool showSecondHand, int cx, int cy);

// The clock overlay, drawn into a centre picture of width w and height h.
void DrawClockOverlay(Gdiplus::Graphics& graphics, int w, int h, const ClockHands& clock,
                      const SYSTEMTIME& time, bool showSecondHand);
