#include "ringwindowpainter.h"

int CRingWindowPainter::Paint(HWND window, const CLayeredWindowHelperST& helper, const RingWindowScene& scene)
{
    if (m_shown && *m_shown == scene)
        return m_nShownCentreWidth;
    const int centreWidth = Draw(scene);
    RECT windowRect{};
    GetWindowRect(window, &windowRect);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, scene.alpha, AC_SRC_ALPHA};
    // A push that failed is tried again on the next call.
    if (m_pSurface->Push(window, helper, POINT{windowRect.left, windowRect.top}, blend))
        m_shown = scene;
    else
        m_shown.reset();
    m_nShownCentreWidth = centreWidth;
    return centreWidth;
}

int CRingWindowPainter::Draw(const RingWindowScene& scene)
{
    if (!m_pSurface || m_pSurface->Size().cx != scene.width || m_pSurface->Size().cy != scene.height)
        m_pSurface = std::make_unique<CLayeredSurface>(scene.width, scene.height);
    else
        m_pSurface->Clear();
    Gdiplus::Graphics& graphics = m_pSurface->Graphics();

    if (scene.ring)
        m_ring.DrawRing(graphics, *scene.ring);

    if (!scene.bTurnedOn)
        return -1;
    if (!scene.pCenterImage)
    {
        Gdiplus::SolidBrush blue{Gdiplus::Color(0xFF0000FF)};
        graphics.FillEllipse(&blue, scene.centreX - kCentreDiscDiameter / 2, scene.centreY - kCentreDiscDiameter / 2,
                             kCentreDiscDiameter, kCentreDiscDiameter);
        return -1;
    }
    return ComposeCentre(graphics, *scene.pCenterImage, scene.bClock ? &scene.clock : nullptr, scene.time,
                         scene.bShowSecondHand, scene.centreX, scene.centreY);
}

void CRingWindowPainter::Release()
{
    m_pSurface.reset();
    m_ring.Release();
    m_shown.reset();
}
