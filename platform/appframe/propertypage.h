#pragma once
// A page of a property sheet, built from a dialog template whose caption names the page. The sheet
// creates the page's window from m_psp the first time it shows the page in a run and destroys it
// when the run ends; the object outlives both. OnInitDialog fills the controls from the members;
// leaving the page (for another page or with OK) runs the exchange back and keeps the page shown
// when a value fails.
//
//   class CMyPage : public CPropertyPage {
//   public:
//       CMyPage() : CPropertyPage(IDD_MY_PAGE) {}
//   protected:
//       void DoDataExchange(CDataExchange* pDX) override;
//       DECLARE_MESSAGE_MAP()
//   };
//   sheet.AddPage(&page);
#include "dataexchange.h"
#include "dialog.h"

#include <commctrl.h>
#include <prsht.h>

namespace appframe {

// Posted by a page to its sheet each time it becomes the active page.
constexpr UINT WM_PAGE_ACTIVATED = WM_APP + 0x3E1;
// Sent by a page to its sheet when OK asks it to apply (lParam: the page); a non-zero answer keeps
// the sheet open.
constexpr UINT WM_PAGE_APPLY = WM_APP + 0x3E2;

}  // namespace appframe

class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(UINT templateId);

    // The record the sheet creates the page from; lParam holds the page object.
    PROPSHEETPAGEW m_psp{};

protected:
    // The page is being left; FALSE keeps it. Runs the data exchange out of the controls.
    virtual BOOL OnKillActive();

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
