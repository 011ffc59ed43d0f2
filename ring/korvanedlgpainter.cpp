// The ring window's painter: timer-driven full redraws of the layered window, the pointer
// tracking that follows each tick while the keyboard is shown, and the clock images.
#include "korvanedlg.h"

#include "clockface.h"
#include "keytable.h"
#include "pathentry.h"
#include "pathhelpers.h"
#include "picturefile.h"
#include "pointertracking.h"
#include "ringgeometry.h"
#include "ringwindowpainter.h"
#include "settingsvalues.h"

namespace {

// The clock redraws on every sixth tick; the counter runs 1..6 between redraws.
constexpr int kRedrawEvery = 6;

}  // namespace

LRESULT CKorvaneDlg::OnCreate(WPARAM wParam, LPARAM lParam)
{
    if (DefWindowProc(WM_CREATE, wParam, lParam) == -1)
        return -1;
    m_blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 600, 600, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return 0;
}

LRESULT CKorvaneDlg::OnPaint(WPARAM wParam, LPARAM lParam)
{
    if (!IsIconic(m_hWnd))
        return DefWindowProc(WM_PAINT, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIconApp);
    EndPaint(m_hWnd, &paint);
    return 0;
}

// Everything visible comes from the layered composition.
LRESULT CKorvaneDlg::OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }

LRESULT CKorvaneDlg::OnTimer(WPARAM wParam, LPARAM)
{
    if (wParam == kPaintTimerId)
        PaintLayered(g_nTransparent);
    return 0;
}

LRESULT CKorvaneDlg::OnDestroy(WPARAM wParam, LPARAM lParam)
{
    m_pCenterImage.reset();
    m_pHourHand.reset();
    m_pMinuteHand.reset();
    m_pSecondHand.reset();
    m_pSecondDot.reset();
    m_pHighlights.reset();
    m_painter.Release();
    return DefWindowProc(WM_DESTROY, wParam, lParam);
}

void CKorvaneDlg::PaintLayered(int opacity)
{
    const bool throttled = m_nRepaintCounter != 0 && m_nRepaintCounter != kRedrawEvery && !g_bKeysActive;
    if (throttled)
    {
        ++m_nRepaintCounter;
    }
    else
    {
        m_blend.SourceConstantAlpha = OpacityToAlpha(opacity);
        const ClockHands clock{m_pHourHand.get(), m_pMinuteHand.get(), m_pSecondHand.get(), m_pSecondDot.get(),
                               m_pHighlights.get()};
        RingWindowScene scene;
        scene.bKeysActive = g_bKeysActive;
        scene.bTurnedOn = g_bTurnedOn;
        scene.pCenterImage = m_pCenterImage.get();
        scene.pClock = !g_bKeysActive && m_bClockPresent ? &clock : nullptr;
        scene.bShowSecondHand = g_bIsShowSecondHand != 0;
        GetLocalTime(&scene.time);
        const int centreWidth = m_painter.Redraw(m_hWnd, m_layeredHelper, m_blend, scene);
        if (centreWidth >= 0)
        {
            m_nCenterImageWidth = centreWidth;
            m_nRepaintCounter = 1;
        }
        else if (g_bTurnedOn && !m_pCenterImage)
        {
            // The blue disc stands in for a picture that never loaded (say, from a settings file
            // without a settings element); it serves as the centre zone so the keys stay reachable.
            m_nCenterImageWidth = kCentreDiscDiameter;
        }
    }
    TrackPointerOnRing();
}

void CKorvaneDlg::TrackPointerOnRing()
{
    if (!m_bKeysShown || !g_bTurnedOn)
        return;
    // The gesture may end anywhere on the screen: client coordinates outside the window count.
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(m_hWnd, &cursor);
    const float x = static_cast<float>(cursor.x);
    const float y = static_cast<float>(cursor.y);
    if (!m_bRightDragging && g_bKeysActive)
        TrackPointer(x, y);
    CKeyTable& table = *GetKeyTable();
    if (!table.m_mapFired.empty())
    {
        m_fLastPointerX = x;
        m_fLastPointerY = y;
        BuildRingSlots();
        table.m_mapFired.clear();
    }
}

void CKorvaneDlg::LoadClockImages()
{
    CString theme = g_strClockTheme;
    CleanPath(theme, CLEANPATH_STANDARD);
    const CString folder = GetPathFolder(theme);
    const CString title = GetPathTitle(theme);
    const CString extension = GetPathExtension(theme);
    m_strCenterImage = folder + title + L"." + extension;

    // An empty or missing theme shows the background picture instead of a clock.
    m_bClockPresent = PathEntryExists(g_strClockTheme);
    if (!m_bClockPresent)
        m_strCenterImage = g_strBackgroundPicture;

    if (g_bKeysActive)
    {
        m_strCenterImage = g_strBackgroundPicture;
    }
    else if (m_bClockPresent)
    {
        const CString stem = folder + title;
        m_pHourHand = LoadPicture(stem + L"_h." + extension);
        m_pMinuteHand = LoadPicture(stem + L"_m." + extension);
        m_pSecondHand = LoadPicture(stem + L"_s." + extension);
        m_pSecondDot = LoadPicture(stem + L"_dot." + extension);
        m_pHighlights = LoadPicture(stem + L"_highlights." + extension);
    }

    // A missing or unreadable picture keeps the one shown before (or the blue disc when there was
    // none, whose size is the centre zone), so the keys can always be reached.
    if (std::unique_ptr<Gdiplus::Image> picture = LoadPicture(m_strCenterImage))
        m_pCenterImage = std::move(picture);
}
