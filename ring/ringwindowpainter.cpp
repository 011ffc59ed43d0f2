#include "ringwindowpainter.h"

#include "keytable.h"

namespace {

// The centre picture's top-left corner on the window: its width's half up and left of the
// centre, also for a picture that is not square.
POINT CentreCorner(const RingWindowScene& scene, Gdiplus::Image& picture)
{
    const int half = static_cast<int>(picture.GetWidth()) / 2;
    return {scene.centreX - half, scene.centreY - half};
}

}  // namespace

RingWindowScene LaidOutScene(const CKeyTable& table)
{
    RingWindowScene scene;
    scene.width = table.m_nWindowWidth;
    scene.height = table.m_nWindowHeight;
    scene.centreX = static_cast<int>(table.m_fCenterX);
    scene.centreY = static_cast<int>(table.m_fCenterY);
    return scene;
}

int CRingWindowPainter::Paint(HWND window, const CLayeredWindowHelperST& helper, const RingWindowScene& scene)
{
    if (m_shown && *m_shown == scene)
        return m_nShownCentreWidth;
    std::optional<RECT> moved;
    int centreWidth = m_nShownCentreWidth;
    if (OnlyTheClockMoves(scene))
        moved = DrawClockMoves(scene);
    else
        centreWidth = Draw(scene);
    if (moved && IsRectEmpty(&*moved))  // a second hand without a picture
    {
        m_shown = scene;
        return centreWidth;
    }
    RECT windowRect{};
    GetWindowRect(window, &windowRect);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, scene.alpha, AC_SRC_ALPHA};
    // A push that failed is tried again, in full, on the next call.
    if (m_pSurface->Push(window, helper, POINT{windowRect.left, windowRect.top}, blend, moved ? &*moved : nullptr))
        m_shown = scene;
    else
        m_shown.reset();
    m_nShownCentreWidth = centreWidth;
    return centreWidth;
}

bool CRingWindowPainter::OnlyTheClockMoves(const RingWindowScene& scene) const
{
    // Without the ring, nothing but the centre picture lies under the clock.
    if (!m_shown || scene.ring || !scene.pCenterImage || !scene.bTurnedOn || !scene.pCenterImage->GetWidth() ||
        !scene.pCenterImage->GetHeight())
        return false;
    RingWindowScene shownAtThisTime = *m_shown;
    shownAtThisTime.time = scene.time;
    return shownAtThisTime == scene;
}

RECT CRingWindowPainter::DrawClockMoves(const RingWindowScene& scene)
{
    const CCentreComposer::Composition centre = ComposeCentre(scene);
    const POINT corner = CentreCorner(scene, *centre.pPicture);
    RECT moved = centre.changed;
    OffsetRect(&moved, corner.x, corner.y);
    const RECT bounds = m_pSurface->Bounds();
    IntersectRect(&moved, &moved, &bounds);
    m_pSurface->Clear(moved);
    const INT w = moved.right - moved.left, h = moved.bottom - moved.top;
    m_pSurface->Graphics().DrawImage(centre.pPicture, Gdiplus::Rect(moved.left, moved.top, w, h),
                                     moved.left - corner.x, moved.top - corner.y, w, h, Gdiplus::UnitPixel);
    return moved;
}

int CRingWindowPainter::Draw(const RingWindowScene& scene)
{
    if (!m_pSurface || m_pSurface->Size().cx != scene.width || m_pSurface->Size().cy != scene.height)
        m_pSurface = std::make_unique<CLayeredSurface>(scene.width, scene.height);
    else
        m_pSurface->Clear(m_pSurface->Bounds());
    if (scene.ring)
        m_ring.DrawRing(m_pSurface->Graphics(), *scene.ring);
    return DrawCentre(scene);
}

int CRingWindowPainter::DrawCentre(const RingWindowScene& scene)
{
    if (!scene.bTurnedOn)
        return -1;
    Gdiplus::Graphics& graphics = m_pSurface->Graphics();
    if (!scene.pCenterImage)
    {
        Gdiplus::SolidBrush blue{Gdiplus::Color(0xFF0000FF)};
        graphics.FillEllipse(&blue, scene.centreX - kCentreDiscDiameter / 2, scene.centreY - kCentreDiscDiameter / 2,
                             kCentreDiscDiameter, kCentreDiscDiameter);
        return -1;
    }
    const CCentreComposer::Composition centre = ComposeCentre(scene);
    if (!centre.pPicture)
        return 0;
    const POINT corner = CentreCorner(scene, *centre.pPicture);
    const INT w = static_cast<INT>(centre.pPicture->GetWidth()), h = static_cast<INT>(centre.pPicture->GetHeight());
    graphics.DrawImage(centre.pPicture, Gdiplus::Rect(corner.x, corner.y, w, h), 0, 0, w, h, Gdiplus::UnitPixel);
    return w;
}

CCentreComposer::Composition CRingWindowPainter::ComposeCentre(const RingWindowScene& scene)
{
    return m_centre.Compose(*scene.pCenterImage, scene.bClock ? &scene.clock : nullptr, scene.time,
                            scene.bShowSecondHand);
}

void CRingWindowPainter::PushNextPaint()
{
    m_shown.reset();
    m_centre.Forget();
}

void CRingWindowPainter::Release()
{
    m_pSurface.reset();
    m_ring.Release();
    m_centre.Forget();
    m_shown.reset();
}
