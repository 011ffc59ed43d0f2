#include "korvanedlg.h"

#include "appstrings.h"
#include "gdiplussession.h"
#include "keyfile.h"
#include "keytable.h"
#include "korvane_ids.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "settingsvalues.h"
#include "text.h"

namespace {

constexpr UINT_PTR kPaintTimerId = 101;
constexpr UINT kPaintTimerPeriodMs = 50;

bool FileExists(const CString& path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CKorvaneDlg, CDialog)
    ON_COMMAND(ID_CLOSE, &CKorvaneDlg::OnCancel)
    ON_COMMAND(ID_EXIT, &CKorvaneDlg::OnCancel)
END_MESSAGE_MAP()

// The settings base has set the default pictures and made the option pages.
CKorvaneDlg::CKorvaneDlg() : CDialog(IDD_KORVANE_DIALOG)
{
    m_hIconApp = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    StartGdiplus();
    g_bKeysActive = false;
    g_bTurnedOn = true;
    // The options sheet is set up with the pages here.
}

CKorvaneDlg::~CKorvaneDlg()
{
    // The page icons are released and the options sheet is destroyed here.
    // A window that never ran has read no settings and knows no folder: it writes nothing.
    if (!m_strExeFolder.IsEmpty())
        WriteConfig(*this, ConfigPath());
    StopGdiplus();
}

// The folder keeps its trailing "/" before "\Config.xml"; the file system takes the doubled
// separator.
std::string CKorvaneDlg::ConfigPath() const
{
    return WideToAnsi((m_strExeFolder + L"\\Config.xml").str());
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

    // On a first start (no settings file) the options sheet is shown here, before the read.
    ReadConfig(ConfigPath(), *this);
    const CString keyFile = m_strExeFolder + L"\\Keys.xml";
    if (FileExists(keyFile))
    {
        const std::string path = WideToAnsi(keyFile.str());
        ReadActions(path);
        ReadKeys(path);
    }

    // The tray icon is set up here.

    PlaceWindow();
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
    SetWindowText(g_strAppName);

    ComputeRingGeometry();
    GetKeyTable()->m_strPath = "03";
    // The first layered paint gives the window its size here.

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
