#include "ringwindowpainter.h"

#include "keytable.h"
#include "layeredsurface.h"
#include "ringdrawing.h"

int RedrawRingWindow(HWND window, const CLayeredWindowHelperST& helper, const BLENDFUNCTION& blend,
                     const RingWindowScene& scene)
{
    const CKeyTable& table = *GetKeyTable();
    CLayeredSurface surface(window, table.m_nWindowWidth, table.m_nWindowHeight);
    RECT windowRect{};
    GetWindowRect(window, &windowRect);

    if (scene.bKeysActive)
        DrawRing(surface.Graphics(), *scene.pKeyPictures);

    int centreWidth = -1;
    if (scene.bTurnedOn)
    {
        const int cx = static_cast<int>(table.m_fCenterX);
        const int cy = static_cast<int>(table.m_fCenterY);
        if (scene.pCenterImage)
        {
            centreWidth = ComposeCentre(surface.Graphics(), *scene.pCenterImage, scene.pClock, scene.time,
                                        scene.bShowSecondHand, cx, cy);
        }
        else
        {
            Gdiplus::SolidBrush blue{Gdiplus::Color(0xFF0000FF)};
            surface.Graphics().FillEllipse(&blue, cx - kCentreDiscDiameter / 2, cy - kCentreDiscDiameter / 2,
                                           kCentreDiscDiameter, kCentreDiscDiameter);
        }
    }
    surface.Push(helper, POINT{windowRect.left, windowRect.top}, blend);
    return centreWidth;
}
