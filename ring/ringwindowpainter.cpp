#include "ringwindowpainter.h"

#include "keytable.h"

int CRingWindowPainter::Redraw(HWND window, const CLayeredWindowHelperST& helper, const BLENDFUNCTION& blend,
                               const RingWindowScene& scene)
{
    const CKeyTable& table = *GetKeyTable();
    if (!m_pSurface || m_pSurface->Size().cx != table.m_nWindowWidth || m_pSurface->Size().cy != table.m_nWindowHeight)
        m_pSurface = std::make_unique<CLayeredSurface>(table.m_nWindowWidth, table.m_nWindowHeight);
    else
        m_pSurface->Clear();
    CLayeredSurface& surface = *m_pSurface;
    RECT windowRect{};
    GetWindowRect(window, &windowRect);

    if (scene.bKeysActive)
        m_ring.DrawRing(surface.Graphics());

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
    surface.Push(window, helper, POINT{windowRect.left, windowRect.top}, blend);
    return centreWidth;
}

void CRingWindowPainter::Release()
{
    m_pSurface.reset();
    m_ring.Release();
}
