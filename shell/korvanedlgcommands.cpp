// The ring window's commands: the tray menu and the plain context menu, the options, help, the
// web and mail links, the update check and the About box.
#include "korvanedlg.h"

#include "aboutdlg.h"
#include "appstrings.h"
#include "bcmenu.h"
#include "foregroundreturn.h"
#include "korvane_ids.h"
#include "programfolder.h"
#include "settingsvalues.h"
#include "trayicon.h"
#include "winsparkle.h"

#include <htmlhelp.h>
#include <windowsx.h>
#include <shellapi.h>

namespace {

// The tray menu's pictures, attached in this order.
constexpr struct
{
    UINT command;
    UINT bitmap;
} kMenuPictures[] = {
    {ID_OPTION, IDB_MENU_OPTION},       {ID_ABOUT, IDB_MENU_ABOUT},
    {ID_EXIT, IDB_MENU_EXIT},           {ID_HELP_FILE, IDB_MENU_HELP},
    {ID_OPEN_WEB_SITE, IDB_MENU_WEB_SITE}, {ID_CONTACT_SUPPORT, IDB_MENU_SUPPORT},
    {ID_REPORT_ERROR, IDB_MENU_REPORT}, {ID_CHECK_FOR_UPDATES, IDB_MENU_UPDATES},
};

void OpenLink(const CString& link) { ShellExecuteW(nullptr, L"open", link, nullptr, nullptr, SW_SHOWNORMAL); }

// Shows a popup menu at the point and has the window carry out the chosen command. A menu closes
// as usual when the user clicks elsewhere only if its owner is in front; the tray icon's hidden
// window is that owner, so that the ring window is never activated (active, it would get the keys
// it fires). The typing target gets the foreground back once the menu and its command are done.
void TrackMenu(const CKorvaneDlg& window, HMENU popup, UINT flags, POINT at, BCMenu* pictures)
{
    const CForegroundReturn foreground(window.TypingTarget());
    HWND owner = GetTrayIconWindow();
    if (!owner)
        owner = window.m_hWnd;
    SetForegroundWindow(owner);
    flags |= TPM_RETURNCMD;
    const UINT command = pictures ? pictures->TrackPopupMenu(popup, flags, at.x, at.y, owner)
                                  : TrackPopupMenu(popup, flags, at.x, at.y, 0, owner, nullptr);
    // As notification-area menus must: a message to the owner after the menu, or the next one may
    // close as soon as it opens.
    PostMessageW(owner, WM_NULL, 0, 0);
    if (command)
        SendMessageW(window.m_hWnd, WM_COMMAND, command, 0);
}

}  // namespace

void OnTrayNotify(CTrayIcon*, UINT mouseMessage)
{
    // Left clicks and double clicks do nothing.
    if (mouseMessage != WM_RBUTTONUP)
        return;
    const auto* window = static_cast<const CKorvaneDlg*>(AfxGetApp()->m_pMainWnd);
    if (!window)
        return;
    POINT cursor;
    if (!GetCursorPos(&cursor))
        return;
    BCMenu menu;
    if (!menu.LoadMenu(IDR_TRAY_MENU))
        return;
    menu.SetBitmapBackground(RGB(255, 255, 255));
    for (const auto& picture : kMenuPictures)
        menu.ModifyODMenu(nullptr, picture.command, picture.bitmap);
    const HMENU popup = menu.GetSubMenu(0);
    if (g_bTurnedOn)
        CheckMenuItem(popup, ID_TURN_ON, MF_BYCOMMAND | MF_CHECKED);
    TrackMenu(*window, popup, 0, cursor, &menu);
}

LRESULT CKorvaneDlg::OnContextMenu(WPARAM, LPARAM lParam)
{
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // (-1, -1): asked for from the keyboard, so the menu opens at the window's corner.
    if (point.x == -1 && point.y == -1)
    {
        point = {0, 0};
        ClientToScreen(m_hWnd, &point);
        point.x += 5;
        point.y += 5;
    }
    const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_TRAY_MENU));
    if (!menu)
        return 0;
    TrackMenu(*this, GetSubMenu(menu, 0), TPM_RIGHTBUTTON, point, nullptr);
    DestroyMenu(menu);
    return 0;
}

LRESULT CKorvaneDlg::OnSysCommand(WPARAM wParam, LPARAM lParam)
{
    if ((wParam & 0xFFF0) == IDM_ABOUTBOX)
    {
        OnAbout();
        return 0;
    }
    return DefWindowProc(WM_SYSCOMMAND, wParam, lParam);
}

void CKorvaneDlg::OnOption()
{
    m_bOptionsOpen = true;
    RepaintSoon();
    ShowOptions();
    m_bOptionsOpen = false;
    // The options wrote the file; reading it back carries the values to the ring and the clock.
    ReadConfig(SettingsFilePath().str(), *this);
    // A larger ring may no longer fit where the window lies.
    PlaceWindow();
}

void CKorvaneDlg::OpenHelpFile()
{
    const CString helpFile = GetExeFolder(true) + AfxGetApp()->m_pszExeName + L".chm";
    HtmlHelpW(m_hWnd, helpFile, HH_DISPLAY_TOPIC, 0);
}

void CKorvaneDlg::OnOpenWebSite() { OpenLink(g_strWebSiteUrl); }

void CKorvaneDlg::OnContactSupport() { OpenLink(g_strSupportMailUrl); }

void CKorvaneDlg::OnReportError() { OpenLink(g_strBugReportMailUrl); }

void CKorvaneDlg::OnCheckForUpdates() { win_sparkle_check_update_with_ui(); }

void CKorvaneDlg::OnAbout()
{
    const CForegroundReturn foreground(m_typingTarget);
    CAboutDlg about;
    about.DoModal();
}
