#pragma once
// A modal property sheet whose pages are chosen from a tree on its left instead of tabs.
//
//   TreePropSheet::CTreePropSheet sheet(L"Preferences");
//   sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;             // no Apply button
//   sheet.AddPage(&generalPage);                       // tree order = order of AddPage
//   sheet.AddPage(&soundsPage);
//   sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
//   sheet.SetActivePage(&generalPage);
//   sheet.SetApplyHandler([] { return Save(); });     // false keeps the sheet open
//   if (sheet.DoModal() == IDOK) ...
//
// Each page's caption (its template's) names its tree item; a caption "Parent::Child" puts the
// page under an item "Parent", which, without a page of its own, shows the empty-page text when
// selected. The sheet window is the system's property sheet; its tab control stays, hidden,
// because the sheet places the pages by it.
#include "appframe.h"

#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <vector>

namespace TreePropSheet {

class CTreePropSheet : public CWnd
{
public:
    // The tree's control id in the sheet window.
    static constexpr int kTreeId = 0x7E01;

    // treeWidth: width of the page tree in pixels.
    explicit CTreePropSheet(const wchar_t* caption, int treeWidth = 150);

    void AddPage(CPropertyPage* page);
    // The page selected when the sheet opens (the first one unless set).
    void SetActivePage(CPropertyPage* page);
    // Shown for a tree item that has no page; "%s" becomes the item's text.
    void SetEmptyPageText(const wchar_t* text);
    // treeView: pages from a tree (else tabs); pageCaption: the page's caption above it;
    // treeImages: the pages' icons (PSP_USEHICON) in the tree. Only while the sheet has no window.
    BOOL SetTreeViewMode(BOOL treeView, BOOL pageCaption, BOOL treeImages);
    // Called once when OK is pressed and every page has taken its values from its controls; false
    // keeps the sheet open with the page shown, so that nothing the user set is lost.
    void SetApplyHandler(std::function<bool()> apply);

    // Runs the sheet modally; IDOK when it was closed with OK, else IDCANCEL.
    INT_PTR DoModal();

    // The sheet's header; callers may change dwFlags before DoModal.
    PROPSHEETHEADERW m_psh{};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static int CALLBACK SheetCallback(HWND hwnd, UINT message, LPARAM lParam);
    // Widens the sheet, moves its controls right and puts the tree (and caption) on the left.
    void MakeTreeLayout();
    void FillTree();
    // Where the pages go, in the sheet's client coordinates.
    RECT PageRect() const;
    // Shows the page (or the empty-page text) of the selected tree item; FALSE when the current
    // page refused to be left.
    BOOL ShowTreeItem(HTREEITEM item);
    // Puts the current page in place and the tree's selection and the caption in step with it.
    void SyncWithCurrentPage();
    int CurrentPageIndex() const;
    // A page's answer to OK: the handler's, asked by the first page with a window.
    bool Apply(const CPropertyPage* page) const;

    CString m_strCaption;
    int m_nTreeWidth;
    std::vector<CPropertyPage*> m_pages;
    int m_nActivePage = 0;
    CString m_strEmptyPageText;
    BOOL m_bTreeView = TRUE;
    BOOL m_bPageCaption = FALSE;
    BOOL m_bTreeImages = FALSE;
    bool m_bSyncing = false;  // the tree's selection follows the sheet, not the other way round
    std::function<bool()> m_fnApply;

    // During a run: the tree, the caption, the empty-page text and the tree's items by page.
    HWND m_hTree = nullptr;
    HWND m_hCaption = nullptr;
    HWND m_hEmptyPage = nullptr;
    HIMAGELIST m_hImages = nullptr;
    std::vector<HTREEITEM> m_pageItems;
};

}  // namespace TreePropSheet
