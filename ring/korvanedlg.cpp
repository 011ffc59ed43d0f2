#include "korvanedlg.h"

#include "appstrings.h"
#include "foregroundreturn.h"
#include "gdiplussession.h"
#include "keyfile.h"
#include "keytable.h"
#include "korvane_ids.h"
#include "optionssheet.h"
#include "pathentry.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "settingsvalues.h"
#include "text.h"

#include <algorithm>

// WindowProc takes WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP and WM_CAPTURECHANGED before the map;
// WM_LBUTTONUP and the non-client button and hit-test messages get the default processing.
// WM_MOUSEACTIVATE keeps the focus with the program being typed into; WM_DESTROY lets go of the
// images while GDI+ still runs; WM_TIMECHANGE sets the clock right at once; a new display or
// work area may leave the window partly off the screen.
BEGIN_MESSAGE_MAP(CKorvaneDlg, CDialog)
    ON_MESSAGE(WM_SYSCOMMAND, &CKorvaneDlg::OnSysCommand)
    ON_MESSAGE(WM_PAINT, &CKorvaneDlg::OnPaint)
    ON_MESSAGE(WM_QUERYDRAGICON, &CKorvaneDlg::OnQueryDragIcon)
    ON_MESSAGE(WM_LBUTTONDOWN, &CKorvaneDlg::OnLButtonDown)
    ON_MESSAGE(WM_SIZE, &CKorvaneDlg::OnSize)
    ON_MESSAGE(WM_TIMER, &CKorvaneDlg::OnTimer)
    ON_MESSAGE(WM_CREATE, &CKorvaneDlg::OnCreate)
    ON_COMMAND(ID_CLOSE, &CKorvaneDlg::OnCancel)
    ON_COMMAND(ID_EXIT, &CKorvaneDlg::OnCancel)
    ON_COMMAND(ID_OPTION, &CKorvaneDlg::OnOption)
    ON_COMMAND(ID_HELP_FILE, &CKorvaneDlg::OpenHelpFile)
    ON_COMMAND(ID_ABOUT, &CKorvaneDlg::OnAbout)
    ON_COMMAND(ID_OPEN_WEB_SITE, &CKorvaneDlg::OnOpenWebSite)
    ON_COMMAND(ID_CONTACT_SUPPORT, &CKorvaneDlg::OnContactSupport)
    ON_COMMAND(ID_CHECK_FOR_UPDATES, &CKorvaneDlg::OnCheckForUpdates)
    ON_COMMAND(ID_REPORT_ERROR, &CKorvaneDlg::OnReportError)
    ON_COMMAND(ID_TURN_ON, &CKorvaneDlg::OnTurnOn)
    ON_MESSAGE(WM_CONTEXTMENU, &CKorvaneDlg::OnContextMenu)
    ON_MESSAGE(WM_ERASEBKGND, &CKorvaneDlg::OnEraseBkgnd)
    ON_MESSAGE(WM_MOUSEACTIVATE, &CKorvaneDlg::OnMouseActivate)
    ON_MESSAGE(WM_ACTIVATE, &CKorvaneDlg::OnActivate)
    ON_MESSAGE(WM_DESTROY, &CKorvaneDlg::OnDestroy)
    ON_MESSAGE(WM_TIMECHANGE, &CKorvaneDlg::OnTimeChange)
    ON_MESSAGE(WM_DISPLAYCHANGE, &CKorvaneDlg::OnDisplayChange)
    ON_MESSAGE(WM_SETTINGCHANGE, &CKorvaneDlg::OnSettingChange)
END_MESSAGE_MAP()

CKorvaneDlg::CKorvaneDlg() : CDialog(IDD_KORVANE_DIALOG)
{
    m_hIconApp = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    StartGdiplus();
    // The default pictures and the pages with their defaults come from CKorvaneSettings.
    g_bKeysActive = false;
    g_bTurnedOn = true;

    SetUpOptionsSheet(m_sheetOptions,
                      {m_pGeneralPage.get(), m_pThemePage.get(), m_pOSKPage.get(), m_pSoundsPage.get()});
}

CKorvaneDlg::~CKorvaneDlg()
{
    // No page carries an icon, and the sheet's window is gone once its modal run has ended.
    // Without OnInitDialog there is no program folder, and nothing was read that could be saved.
    if (!m_strExeFolder.IsEmpty())
        WriteConfig(*this, SettingsFilePath().str());
    StopGdiplus();
}

BOOL CKorvaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The template's popup style has no system menu, and Windows gives none without
    // WS_SYSMENU; the style adds one (still invisible without a caption) to carry "About".
    ModifyStyle(0, WS_SYSMENU);
    if (const HMENU systemMenu = GetSystemMenu(FALSE))
    {
        CString aboutText;
        aboutText.LoadString(IDS_ABOUTBOX);
        if (!aboutText.IsEmpty())
        {
            AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, aboutText);
        }
    }

    SetIcon(m_hIconApp, TRUE);
    SetIcon(m_hIconApp, FALSE);

    m_strExeFolder = GetExeFolder(true);
    // Until the user types elsewhere, the keys and the foreground after a first start's options
    // go to the window in front as Korvane starts.
    m_typingTarget.Notice(GetForegroundWindow());

    // A first start has no settings file: the options write one, which is then read back.
    const bool firstStart = !PathEntryExists(SettingsFilePath());
    if (firstStart)
        ShowOptions();
    // A file that cannot be read gives the values in force, a first start's (or what the first
    // start's sheet set, when its save failed), so the ring is always there. Start with Windows is
    // switched on only on that sheet, where the user sees it, never by a read that failed.
    if (!ReadConfig(SettingsFilePath().str(), *this))
    {
        if (!firstStart)
            m_pGeneralPage->m_bAutoStart = 0;
        ReadSettingsInForce(*this);
    }

    // Without a key file the built-in keys stay.
    if (PathEntryExists(KeyFilePath()))
    {
        ReadActions(KeyFilePath().str());
        ReadKeys(KeyFilePath().str());
    }

    // The icon is shown whatever the settings say: the tray menu is the only way to the
    // program's commands.
    m_trayIcon.SetName(WideToUtf8(g_strAppName.str()).c_str());
    m_trayIcon.SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)), true);
    m_trayIcon.SetVisible(true);
    m_trayIcon.m_pfnCallback = &OnTrayNotify;

    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
    SetWindowText(g_strAppName);

    ComputeRingGeometry();
    PlaceWindow();
    GetKeyTable()->m_strPath = "03";
    PaintLayered(g_nTransparent);

    SetTimer(kPaintTimerId, kPaintTimerPeriodMs, nullptr);
    SetTimer(kForegroundTimerId, kForegroundTimerPeriodMs, &OnForegroundTimer);
    // No default focus: without controls the dialog manager would focus, and so activate, the
    // window itself, taking the keys from the program in front.
    return FALSE;
}

void CKorvaneDlg::PlaceWindow()
{
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    m_nWorkAreaWidth = workArea.right - workArea.left;
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    // The start place is in screen coordinates: the work area's own left and top edges are not added.
    const POINT start = m_bPlaced ? POINT{window.left, window.top} : POINT{m_nWorkAreaWidth / 2 - 100, 0};
    // Keys off the screen could never fire: where the ring fits, it lies in the work area.
    const CKeyTable& keys = *GetKeyTable();
    const LONG x = std::max(workArea.left, std::min(start.x, workArea.right - keys.m_nWindowWidth));
    const LONG y = std::max(workArea.top, std::min(start.y, workArea.bottom - keys.m_nWindowHeight));
    if (!m_bPlaced)
    {
        // The first paint gives the window its size.
        MoveWindow(x, y, 0, 0, TRUE);
        // Shown without activation: the keys must go on reaching the program in front.
        ShowWindow(SW_SHOWNA);
        m_bPlaced = true;
    }
    else if (x != window.left || y != window.top)
        SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CKorvaneDlg::OnDisplayChange(WPARAM wParam, LPARAM lParam)
{
    PlaceWindow();
    return DefWindowProc(WM_DISPLAYCHANGE, wParam, lParam);
}

LRESULT CKorvaneDlg::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    if (wParam == SPI_SETWORKAREA)
        PlaceWindow();
    return DefWindowProc(WM_SETTINGCHANGE, wParam, lParam);
}

void CALLBACK CKorvaneDlg::OnForegroundTimer(HWND, UINT, UINT_PTR, DWORD)
{
    auto* window = static_cast<CKorvaneDlg*>(AfxGetApp()->m_pMainWnd);
    if (!window)
        return;
    const HWND foreground = GetForegroundWindow();
    if (foreground != window->m_hLastForeground)
    {
        // A window of Korvane's that has gone (the update check's answer, shown by a thread of
        // its own) leaves the foreground to whatever window the system chooses; the typing target
        // gets it, unless another of Korvane's windows is in front.
        const bool ownWindowGone = window->m_bOwnWindowInFront && !IsWindowVisible(window->m_hLastForeground);
        window->m_hLastForeground = foreground;
        DWORD process = 0;
        const bool known = foreground && GetWindowThreadProcessId(foreground, &process);
        window->m_bOwnWindowInFront = known && process == GetCurrentProcessId();
        if (ownWindowGone && !(window->m_bOwnWindowInFront && IsWindowVisible(foreground)))
            window->m_typingTarget.TakeForeground();
        else
            window->m_typingTarget.Notice(foreground);
        // Also after one of Korvane's own: the window handed the foreground on the way may not
        // have been seen in front.
        if (known)
            window->m_nRaisesLeft = kRaisesAfterForegroundChange;
    }
    // A program draws its window on top as it gets round to it, which may be after the
    // foreground has changed: the ring goes on top again for a few more looks.
    if (window->m_nRaisesLeft > 0)
    {
        --window->m_nRaisesLeft;
        window->m_raiser.Raise(window->m_hWnd);
    }
}

void CKorvaneDlg::ShowOptions()
{
    // No key may fire while the options are open.
    const bool keysActive = g_bKeysActive;
    g_bKeysActive = false;
    const std::wstring path = SettingsFilePath().str();
    ReadConfig(path, *this);
    // Cancel keeps what the pages have changed already: whatever closes the sheet, the file is written.
    {
        const CForegroundReturn foreground(m_typingTarget);
        m_sheetOptions.DoModal();
    }
    WriteConfig(*this, path);
    g_bKeysActive = keysActive;
}
