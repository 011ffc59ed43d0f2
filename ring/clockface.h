#pragma once
// The centre of the ring window: the centre picture, and over it at rest the clock's date box,
// day of the month and hands.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <optional>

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

// The centre picture composed with its clock, kept between calls so that each call draws only
// what changed: what changes once a minute (the picture, the date box and day, the hour and
// minute hands) is kept apart, and a new second redraws the second hand and the highlights over
// it only where the hand was and now is. Bit for bit what composing it all anew gives.
class CCentreComposer
{
public:
    struct Composition
    {
        Gdiplus::Bitmap* pPicture = nullptr;  // null for a picture without pixels; the composer's own
        RECT changed{};  // where it differs from the composition before, in its own pixels
    };

    // The centre picture with, when `pClock` is given, the clock for `time`.
    Composition Compose(Gdiplus::Image& centreImage, const ClockHands* pClock, const ClockTime& time,
                        bool showSecondHand);

    // Lets go of what is kept: for images changed or loaded anew at the same address, and before
    // GDI+ shuts down.
    void Forget();

private:
    // What a composition is made from.
    struct Inputs
    {
        Gdiplus::Image* pCentre = nullptr;
        std::optional<ClockHands> clock;
        ClockTime time;
        bool bShowSecondHand = false;

        bool operator==(const Inputs&) const = default;
        // The same but for the second hand's place.
        bool SameMinute(const Inputs& other) const;
    };

    std::optional<Inputs> m_composedFrom;
    std::unique_ptr<Gdiplus::Bitmap> m_pMinutePart;  // the picture with the minute's part of the clock
    std::unique_ptr<Gdiplus::Bitmap> m_pComposed;    // with the rest of the clock over it
};
