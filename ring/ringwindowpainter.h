#pragma once
// The ring window's pictures: the key ring while the keyboard is active, then the centre (the
// centre picture with the clock over it, or a blue disc when there is no picture), composed
// off-screen for the key table's window size and pushed with per-pixel alpha. A push costs about
// as much as the drawing under Wine, and the window manager's work follows each one, so a picture
// is drawn and pushed only when what it shows has changed, and when only the clock has moved,
// only the part of the clock that moved is drawn and pushed.
#include "clockface.h"
#include "layeredsurface.h"
#include "ringdrawing.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <optional>

class CKeyTable;
class CLayeredWindowHelperST;

// Diameter of the blue disc drawn in the centre while no centre picture is loaded.
constexpr int kCentreDiscDiameter = 64;

// Everything a full redraw of the ring window depends on, as a value: equal scenes give equal
// pictures.
struct RingWindowScene
{
    int width = 0, height = 0;  // the window's size
    int centreX = 0, centreY = 0;
    BYTE alpha = 255;                        // the window's constant opacity
    bool bTurnedOn = true;                   // off: nothing of the centre is drawn
    Gdiplus::Image* pCenterImage = nullptr;  // null: the blue disc
    bool bClock = false;                     // the clock over the centre picture
    ClockHands clock;
    bool bShowSecondHand = false;
    ClockTime time;                 // the clock's reading; zero where no clock is drawn
    std::optional<RingScene> ring;  // while the keyboard is active

    bool operator==(const RingWindowScene&) const = default;
};

// A scene of the window the key table lays out: its size and centre, the rest as a new scene has it.
RingWindowScene LaidOutScene(const CKeyTable& table);

// Keeps what the redraws of one window share: the off-screen surface (made anew only when the
// window's size changes), the ring's drawing and the scene the window shows.
class CRingWindowPainter
{
public:
    // The key ring as it is now, for RingWindowScene::ring (`now` in milliseconds: the key
    // pictures' files are looked at once a second).
    RingScene Ring(ULONGLONG now, ShiftKeys keys) { return m_ring.Scene(now, keys); }

    // Draws the scene and pushes it to the window, unless the window shows that scene already.
    // Returns the width of the centre picture on the screen, or -1 when none is.
    int Paint(HWND window, const CLayeredWindowHelperST& helper, const RingWindowScene& scene);

    // The next Paint draws and pushes all of whatever it is given: for changes that its scene does
    // not show, such as images loaded anew.
    void PushNextPaint();

    // Lets go of the surface and the ring's pictures and fonts; GDI+ must still be running.
    void Release();

private:
    // A full redraw onto the surface; gives the width of the centre picture composed, or -1.
    int Draw(const RingWindowScene& scene);
    // Whether the window would show `scene` by the clock's moving alone.
    bool OnlyTheClockMoves(const RingWindowScene& scene) const;
    // Redraws the part of the clock that moved; gives that part of the surface.
    RECT DrawClockMoves(const RingWindowScene& scene);
    int DrawCentre(const RingWindowScene& scene);
    CCentreComposer::Composition ComposeCentre(const RingWindowScene& scene);

    std::unique_ptr<CLayeredSurface> m_pSurface;
    CRingDrawing m_ring;
    CCentreComposer m_centre;
    std::optional<RingWindowScene> m_shown;  // what the window holds, from the last push
    int m_nShownCentreWidth = -1;
};
