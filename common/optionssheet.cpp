#include "optionssheet.h"

void SetUpOptionsSheet(TreePropSheet::CTreePropSheet& sheet, std::initializer_list<CPropertyPage*> pages)
{
    sheet.m_psh.dwFlags &= ~PSH_HASHELP;
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    for (CPropertyPage* page : pages)
        sheet.AddPage(page);
    sheet.SetEmptyPageText(L"Please select a child item of '%s'.");
    // The kit takes the mode only while the sheet has no window, which is the case here.
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    sheet.SetActivePage(*pages.begin());
}
