#pragma once
// One full redraw of the ring window: the key ring while the keyboard is active, then the centre
// (the centre picture with the clock over it, or a blue disc when there is no picture), composed
// off-screen for the key table's window size and pushed with per-pixel alpha.
#include "clockface.h"

#include <windows.h>
#include <gdiplus.h>

class CKeyPictures;
class CLayeredWindowHelperST;

// Diameter of the blue disc drawn in the centre while no centre picture is loaded.
constexpr int kCentreDiscDiameter = 64;

struct RingWindowScene
{
    bool bKeysActive = false;
    CKeyPictures* pKeyPictures = nullptr;   // needed while the keys are active
    bool bTurnedOn = true;                  // off: nothing of the centre is drawn
    Gdiplus::Image* pCenterImage = nullptr; // null: the blue disc
    const ClockHands* pClock = nullptr;     // null: no clock over the centre picture
    bool bShowSecondHand = false;
    SYSTEMTIME time{};
};

// Returns the width of the centre picture composed, or -1 when none was.
int RedrawRingWindow(HWND window, const CLayeredWindowHelperST& helper, const BLENDFUNCTION& blend,
                     const RingWindowScene& scene);
