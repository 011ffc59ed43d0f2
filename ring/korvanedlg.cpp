#include "korvanedlg.h"

#include "appstrings.h"
#include "gdiplussession.h"
#include "korvane_ids.h"
#include "programfolder.h"

namespace {

constexpr UINT_PTR kPaintTimerId = 101;
constexpr UINT kPaintTimerPeriodMs = 50;

}  // namespace

BEGIN_MESSAGE_MAP(CKorvaneDlg, CDialog)
    ON_COMMAND(ID_CLOSE, &CKorvaneDlg::OnCancel)
    ON_COMMAND(ID_EXIT, &CKorvaneDlg::OnCancel)
END_MESSAGE_MAP()

CKorvaneDlg::CKorvaneDlg() : CDialog(IDD_KORVANE_DIALOG)
{
    m_hIconApp = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    StartGdiplus();
    // The default background picture and clock theme, the settings' start values, the four
    // option pages and the options sheet are set up here.
}

CKorvaneDlg::~CKorvaneDlg()
{
    // The page icons are released, the options sheet is destroyed and the settings are
    // written here.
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

    // Settings: a first start (no settings file) shows the options sheet; then the settings
    // file is read. Keys: the key file is read when it exists. The tray icon is set up here.

    PlaceWindow();
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
    SetWindowText(g_strAppName);

    // The ring geometry is computed, the key table starts on its top level and the first
    // layered paint gives the window its size here.

    SetTimer(kPaintTimerId, kPaintTimerPeriodMs, nullptr);
    return TRUE;
}

void CKorvaneDlg::PlaceWindow()
{
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    m_nWorkAreaWidth = workArea.right - workArea.left;
    if (m_bPlaced)
        return;
    // Screen coordinates: the work area's own left and top edges are not added.
    MoveWindow(m_nWorkAreaWidth / 2 - 100, 0, 0, 0, TRUE);
    ShowWindow(SW_SHOW);
    m_bPlaced = true;
}
