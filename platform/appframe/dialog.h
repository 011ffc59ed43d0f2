#pragma once
// A dialog built from a dialog resource and run modally by DoModal.
#include "wnd.h"

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the window from the template, runs the modal loop until EndDialog and destroys
    // the window again. Returns the EndDialog result, or -1 when the window could not be created.
    virtual INT_PTR DoModal();
    // Ends the modal loop with this result once the current message has been handled.
    void EndDialog(int result);

    // The dialog keys: Tab, Enter (IDOK), Escape (IDCANCEL), mnemonics.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // Runs once the window and its controls exist and fills the controls from the members (data
    // exchange); TRUE gives the focus to the first control.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bContinueModal = false;
    INT_PTR m_nModalResult = -1;
};
