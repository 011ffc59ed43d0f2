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

    bool operator==(const ClockHands&) const = default;
};

// What of the local time the clock shows: the day in its box and the hands. The seconds count
// only where the second hand is drawn, so a clock without one changes once a minute.
struct ClockTime
{
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;

    bool operator==(const ClockTime&) const = default;
};

ClockTime ClockTimeOf(const SYSTEMTIME& local, bool showSecondHand);

// Milliseconds from `local` to the next moment the clock's picture changes: the next second with
// the second hand, the next minute without it.
UINT MillisecondsToNextClockChange(const SYSTEMTIME& local, bool showSecondHand);

// SourceConstantAlpha for an opacity percent; a percent outside 0..100 counts as 100.
BYTE OpacityToAlpha(int percent);

// Composes the centre picture with, when `pClock` is given, the clock for `time`, and draws it at
// its own size with its top-left corner at (cx - w / 2, cy - w / 2). Returns its width w (0 for
// a picture without pixels, which draws nothing).
int ComposeCentre(Gdiplus::Graphics& surface, Gdiplus::Image& centreImage, const ClockHands* pClock,
                  const ClockTime& time, bool showSecondHand, int cx, int cy);

// The clock overlay, drawn into a centre picture of width w and height h.
void DrawClockOverlay(Gdiplus::Graphics& graphics, int w, int h, const ClockHands& clock,
                      const ClockTime& time, bool showSecondHand);
