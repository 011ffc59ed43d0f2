#pragma once
// The set-up both programs give their "Preferences" sheet.
#include "treepropsheet.h"

#include <initializer_list>

// No Help and no Apply button; the pages, in this order, as a tree with their captions and without
// pictures; the sheet opens on the first page.
void SetUpOptionsSheet(TreePropSheet::CTreePropSheet& sheet, std::initializer_list<CPropertyPage*> pages);
