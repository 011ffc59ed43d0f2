#include "propertypage.h"

// The sheet's notifications reach the page as WM_NOTIFY; a derived page's own ON_NOTIFY entries
// come first, so this entry only sees what they leave.
BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
    ON_MESSAGE(WM_NOTIFY, &CPropertyPage::OnNotify)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId)
{
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = GetModuleHandleW(nullptr);
    m_psp.pszTemplate = MAKEINTRESOURCEW(templateId);
    m_psp.pfnDlgProc = &PageDialogProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

LRESULT CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam)
{
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.code == static_cast<UINT>(PSN_KILLACTIVE))
        return OnKillActive() ? FALSE : TRUE;  // TRUE keeps the page
    if (header.code == static_cast<UINT>(PSN_APPLY))
        return SendMessageW(GetParent(m_hWnd), appframe::WM_PAGE_APPLY, 0, reinterpret_cast<LPARAM>(this))
                   ? PSNRET_INVALID_NOCHANGEPAGE
                   : PSNRET_NOERROR;
    // The sheet shows the page once this notification returns; its tree follows then.
    if (header.code == static_cast<UINT>(PSN_SETACTIVE))
        PostMessageW(GetParent(m_hWnd), appframe::WM_PAGE_ACTIVATED, 0, 0);
    return DefWindowProc(WM_NOTIFY, wParam, lParam);
}

// The page's window is attached at its first message to this procedure, WM_INITDIALOG, which then
// goes to the message map; from then on the window procedure does the work and the dialog
// manager's processing gets FALSE from here.
INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    page->Attach(hwnd);
    return page->WindowProc(message, wParam, lParam);
}
