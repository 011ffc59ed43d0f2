#include "dialog.h"

#include "winapp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal()
{
    // Without a parent of its own, the program's main window owns the dialog, which therefore
    // stays above it (also when the main window is topmost) and keeps it disabled while it runs.
    const CWinApp* app = AfxGetApp();
    const CWnd* parent = m_pParentWnd ? m_pParentWnd : app ? app->m_pMainWnd : nullptr;
    const HWND owner = parent && parent != this ? parent->m_hWnd : nullptr;
    m_bContinueModal = true;
    m_nModalResult = -1;
    {
        CreationHook hook(*this);
        CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                           &DialogProc, 0);
    }
    if (!m_hWnd)
        return -1;
    // A modal dialog is shown even when its template does not ask for it.
    if (!IsWindowVisible(m_hWnd))
        ShowWindow(SW_SHOWNORMAL);
    if (owner)
        EnableWindow(owner, FALSE);

    while (m_bContinueModal)
    {
        MSG msg;
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0)
        {
            // The quit request belongs to whoever runs the loop outside this one.
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            m_nModalResult = -1;
            break;
        }
        if (!PreTranslateMessage(&msg))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Hidden while the owner is still disabled: the activation then goes to the window below the
    // dialog rather than to the owner, which may be a window that is never to be active.
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (owner)
        EnableWindow(owner, TRUE);
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_bContinueModal = false;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) { return IsDialogMessageW(m_hWnd, msg); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// The window procedure of an attached dialog does all the work; the dialog manager's own
// processing (DefDlgProc) then needs nothing from this procedure.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
