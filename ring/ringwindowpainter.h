#pragma once
// Full redraws of the ring window: the key ring while the keyboard is active, then the centre
// (the centre picture with the clock over it, or a blue disc when there is no picture), composed
// off-screen for the key table's window size and pushed with per-pixel alpha.
#include "clockface.h"
#include "layeredsurface.h"
#include "ringdrawing.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>

class CLayeredWindowHelperST;

// Diameter of the blue disc drawn in the centre while no centre picture is loaded.
constexpr int kCentreDiscDiameter = 64;

struct RingWindowScene
{
    bool bKeysActive = false;
    bool bTurnedOn = true;                  // off: nothing of the centre is drawn
    Gdiplus::Image* pCenterImage = nullptr; // null: the blue disc
    const ClockHands* pClock = nullptr;     // null: no clock over the centre picture
    bool bShowSecondHand = false;
    SYSTEMTIME time{};
};

// Keeps what the redraws of one window share: the off-screen surface (made anew only when the
// window's size changes) and the ring's drawing.
class CRingWindowPainter
{
public:
    // One full redraw. Returns the width of the centre picture composed, or -1 when none was.
    int Redraw(HWND window, const CLayeredWindowHelperST& helper, const BLENDFUNCTION& blend,
               const RingWindowScene& scene);

    // Lets go of the surface and the ring's pictures and fonts; GDI+ must still be running.
    void Release();

private:
    std::unique_ptr<CLayeredSurface> m_pSurface;
    CRingDrawing m_ring;
};
