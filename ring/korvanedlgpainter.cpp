// The ring window's painter: timer-driven redraws of the layered window, pushed when the picture
// has changed, the pointer tracking that follows each tick while the keyboard is shown, and the
// clock images.
#include "korvanedlg.h"

#include "clockface.h"
#include "keystrokes.h"
#include "keytable.h"
#include "pathentry.h"
#include "pathhelpers.h"
#include "picturefile.h"
#include "pointertracking.h"
#include "ringgeometry.h"
#include "ringwindowpainter.h"
#include "settingsvalues.h"

LRESULT CKorvaneDlg::OnCreate(WPARAM wParam, LPARAM lParam)
{
    if (DefWindowProc(WM_CREATE, wParam, lParam) == -1)
        return -1;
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

// At rest the timer waits for the clock's next change as the clock ran before it was set.
LRESULT CKorvaneDlg::OnTimeChange(WPARAM, LPARAM)
{
    RepaintSoon();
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
    SYSTEMTIME localTime;
    GetLocalTime(&localTime);
    const int centreWidth = m_painter.Paint(m_hWnd, m_layeredHelper, SceneNow(opacity, localTime));
    if (centreWidth >= 0)
    {
        m_nCenterImageWidth = centreWidth;
    }
    else if (g_bTurnedOn && !m_pCenterImage)
    {
        // The blue disc stands in for a picture that never loaded (say, from a settings file
        // without a settings element); it serves as the centre zone so the keys stay reachable.
        m_nCenterImageWidth = kCentreDiscDiameter;
    }
    TrackPointerOnRing();
    ScheduleNextPaint();
}

RingWindowScene CKorvaneDlg::SceneNow(int opacity, const SYSTEMTIME& localTime)
{
    RingWindowScene scene = LaidOutScene(*GetKeyTable());
    scene.alpha = OpacityToAlpha(opacity);
    scene.bTurnedOn = g_bTurnedOn;
    scene.pCenterImage = m_pCenterImage.get();
    // Only a clock that is drawn makes the scene follow the time.
    scene.bClock = !g_bKeysActive && m_bClockPresent;
    if (scene.bClock && g_bTurnedOn && m_pCenterImage)
    {
        scene.clock = {m_pHourHand.get(), m_pMinuteHand.get(), m_pSecondHand.get(), m_pSecondDot.get(),
                       m_pHighlights.get()};
        scene.bShowSecondHand = g_bIsShowSecondHand != 0;
        scene.time = ClockTimeOf(localTime, scene.bShowSecondHand);
    }
    if (g_bKeysActive)
        scene.ring = m_painter.Ring(GetTickCount64(), {m_capsLock.On(), KeyDown(VK_SHIFT)});
    return scene;
}

void CKorvaneDlg::TrackPointerOnRing()
{
    CKeyTable& table = *GetKeyTable();
    if (!m_bKeysShown || !g_bTurnedOn || m_bRightDragging || !g_bKeysActive)
    {
        table.m_mapHover.clear();  // no place lies under a pointer that is not tracked
        return;
    }
    const std::optional<POINT> cursor = TrackCursor(m_hWnd);
    if (cursor && !table.m_mapFired.empty())
    {
        m_fLastPointerX = static_cast<float>(cursor->x);
        m_fLastPointerY = static_cast<float>(cursor->y);
        BuildRingSlots();
        table.m_mapFired.clear();
    }
}

void CKorvaneDlg::ScheduleNextPaint()
{
    // The pointer is polled while the ring is shown, and the options are watched while they are
    // open; otherwise nothing changes on its own before the clock does.
    UINT delay = kPaintTimerPeriodMs;
    if (!g_bKeysActive && !m_bOptionsOpen)
    {
        SYSTEMTIME localTime;
        GetLocalTime(&localTime);
        delay = MillisecondsToNextClockChange(localTime, g_bIsShowSecondHand != 0);
    }
    if (delay == kPaintTimerPeriodMs && m_nPaintDelayMs == kPaintTimerPeriodMs)
        return;
    SetTimer(kPaintTimerId, delay, nullptr);
    m_nPaintDelayMs = delay;
}

void CKorvaneDlg::RepaintSoon()
{
    m_painter.PushNextPaint();
    // Before the window is placed, its first paint and its timer are still to come.
    if (!m_bPlaced || m_nPaintDelayMs == kPaintTimerPeriodMs)
        return;
    SetTimer(kPaintTimerId, kPaintTimerPeriodMs, nullptr);
    m_nPaintDelayMs = kPaintTimerPeriodMs;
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
    RepaintSoon();
}
