#include "dataexchange.h"

#include "winapp.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace {

void ShowExchangeMessage(const CDataExchange& exchange, const wchar_t* text)
{
    const CWinApp* app = AfxGetApp();
    MessageBoxW(GetAncestor(exchange.m_pDlgWnd->m_hWnd, GA_ROOT), text, app ? app->m_pszExeName : nullptr,
                MB_OK | MB_ICONEXCLAMATION);
}

CString WindowText(HWND hwnd)
{
    CString text;
    const int length = GetWindowTextLengthW(hwnd);
    GetWindowTextW(hwnd, text.GetBuffer(length), length + 1);
    text.ReleaseBuffer();
    return text;
}

// A whole decimal int, blanks allowed around it.
bool ParseInteger(const CString& text, int& value)
{
    const wchar_t* start = text.GetString();
    wchar_t* end = nullptr;
    errno = 0;
    const long parsed = wcstol(start, &end, 10);
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    while (iswspace(*end))
        ++end;
    if (*end)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    m_hWndLastControl = GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_bEditLastControl = false;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    PrepareCtrl(id);
    m_bEditLastControl = true;
    return m_hWndLastControl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl)
    {
        SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw Failure{};
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    const HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
    {
        const LRESULT state = SendMessageW(control, BM_GETCHECK, 0, 0);
        value = state == BST_CHECKED ? 1 : state == BST_INDETERMINATE ? 2 : 0;
    }
    else
        SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    const HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
    {
        if (!ParseInteger(WindowText(control), value))
        {
            ShowExchangeMessage(*pDX, L"Please enter an integer.");
            pDX->Fail();
        }
    }
    else
    {
        CString text;
        text.Format(L"%d", value);
        SetWindowTextW(control, text);
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    const HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(control);
    else
        SetWindowTextW(control, value);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString text;
    text.Format(L"Please enter an integer between %d and %d.", minValue, maxValue);
    ShowExchangeMessage(*pDX, text);
    pDX->Fail();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (!control.m_hWnd)
        control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}
