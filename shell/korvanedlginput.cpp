// The ring window's input and commands: the centre touch that switches between the clock and
// the keys, the right-button drag, the dialog keys and turning the program off and on. Keys
// themselves fire from the painter's pointer tracking, never from a button.
#include "korvanedlg.h"

#include "keystrokes.h"
#include "keytable.h"
#include "ringgeometry.h"
#include "settingsvalues.h"

namespace {

POINT g_ptDragCursorStart{};  // screen position of the cursor at the right-button press
POINT g_ptDragWindowStart{};  // the window's top-left corner at that moment

}  // namespace

LRESULT CKorvaneDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_RBUTTONDOWN:
    {
        if (!GetCursorPos(&g_ptDragCursorStart))
            return 0;
        m_bRightDragging = true;
        RECT window;
        GetWindowRect(m_hWnd, &window);
        g_ptDragWindowStart = {window.left, window.top};
        g_bDragging = true;
        SetCapture(m_hWnd);
        SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
        return 0;
    }
    case WM_MOUSEMOVE:
    {
        POINT cursor;
        if (g_bDragging && GetCursorPos(&cursor))
            SetWindowPos(m_hWnd, nullptr, g_ptDragWindowStart.x + cursor.x - g_ptDragCursorStart.x,
                         g_ptDragWindowStart.y + cursor.y - g_ptDragCursorStart.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        return 0;
    }
    case WM_RBUTTONUP:
        ReleaseCapture();
        m_bRightDragging = false;
        return 0;
    case WM_CAPTURECHANGED:
        // Releasing the capture ends the drag, and so does any other loss of it.
        g_bDragging = reinterpret_cast<HWND>(lParam) == m_hWnd;
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

LRESULT CKorvaneDlg::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    // The cursor now, not the message's point, decides.
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(m_hWnd, &cursor);
    m_fLastPointerX = static_cast<float>(cursor.x);
    m_fLastPointerY = static_cast<float>(cursor.y);

    const CKeyTable& table = *GetKeyTable();
    const float dx = m_fLastPointerX - table.m_fCenterX;
    const float dy = m_fLastPointerY - table.m_fCenterY;
    const float distanceSquared = dx * dx + dy * dy;
    // The zone's radius is the centre picture's whole width.
    if (static_cast<int>(distanceSquared) < m_nCenterImageWidth * m_nCenterImageWidth)
    {
        g_bKeysActive = !g_bKeysActive;
        g_bSavedKeysActive = g_bKeysActive;
        LoadClockImages();
        m_bKeysShown = g_bKeysActive;
        if (g_bKeysActive)
            BuildRingSlots();
    }
    return DefWindowProc(WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT CKorvaneDlg::OnMouseActivate(WPARAM, LPARAM)
{
    // A touch on the ring must leave the focus with the program being typed into; the template's
    // WS_EX_NOACTIVATE alone does not keep every system from activating the window on a click.
    return MA_NOACTIVATE;
}

LRESULT CKorvaneDlg::OnActivate(WPARAM wParam, LPARAM lParam)
{
    // A window of Korvane's that goes away (the options sheet, a message, a help viewer) may hand
    // the activation to the ring; the program being typed into gets it instead. Activated from
    // another program, the ring keeps it.
    if (LOWORD(wParam) != WA_INACTIVE && m_bOwnWindowInFront)
        m_typingTarget.TakeForeground();
    return DefWindowProc(WM_ACTIVATE, wParam, lParam);
}

LRESULT CKorvaneDlg::OnSize(WPARAM wParam, LPARAM lParam)
{
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
    return DefWindowProc(WM_SIZE, wParam, lParam);
}

LRESULT CKorvaneDlg::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hIconApp); }

// Enter hides the window for the rest of the run; the program goes on running.
void CKorvaneDlg::OnOK() { ShowWindow(SW_HIDE); }

void CKorvaneDlg::OnCancel() { ReleaseModifiersAndExit(); }

void CKorvaneDlg::ReleaseModifiersAndExit()
{
    // Keys a mode-1 key string left down, and a Caps Lock left on, must not outlive the program:
    // a user with no keyboard but the ring could not undo them. A key-up does not toggle Caps
    // Lock; a press does.
    const bool capsLock = m_capsLock.On();
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    if (capsLock)
        SendVirtualKey(pressAndRelease, VK_CAPITAL);
    if (shift)
        SendVirtualKey(releaseOnly, VK_SHIFT);
    if (control)
        SendVirtualKey(releaseOnly, VK_CONTROL);
    // The dialog's own end; this class's OnOK only hides the window.
    CDialog::OnOK();
}

void CKorvaneDlg::OnTurnOn()
{
    // Off, nothing is drawn and nothing is tracked: the window lets every click through. On again,
    // the keyboard comes back as the last centre touch left it.
    g_bTurnedOn = !g_bTurnedOn;
    g_bKeysActive = g_bTurnedOn ? g_bSavedKeysActive : false;
    RepaintSoon();
}
