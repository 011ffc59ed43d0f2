#pragma once
// Data exchange between a dialog's controls and its members. A window's DoDataExchange binds each
// control with a DDX_ call, in tab order, and checks values with DDV_ calls right after theirs:
//
//   void CMyPage::DoDataExchange(CDataExchange* pDX)
//   {
//       DDX_Text(pDX, IDC_COUNT, m_nCount);
//       DDV_MinMaxInt(pDX, m_nCount, 8, 30);
//       DDX_Check(pDX, IDC_ENABLED, m_bEnabled);
//       DDX_Control(pDX, IDC_SLIDER, m_slider);
//   }
//
// Saving stops at the first value that fails: the user is told why, the focus goes to its control
// and UpdateData returns FALSE. A number is stored before it is range-checked, so a member may
// hold an out-of-range value after a failed save; text that is no number leaves the member alone.
#include "cstring.h"
#include "wnd.h"

class CDataExchange
{
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate);

    // The control id of the dialog; it is the one a following failure puts the focus on.
    HWND PrepareCtrl(int id);
    // As PrepareCtrl, and a failure also selects the edit's text.
    HWND PrepareEditCtrl(int id);
    // Ends the exchange: the focus goes to the last prepared control.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    struct Failure
    {
    };

private:
    HWND m_hWndLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// An auto check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// An edit holding a decimal integer; text that is not one fails with "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// When saving: fails with "Please enter an integer between min and max." outside that range.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
// Binds the control id to control the first time (the binding ends when the control goes).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
