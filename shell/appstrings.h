#pragma once
// Texts the whole program shares, filled once at start before anything reads them.
#include "cstring.h"

extern CString g_strAppName;            // window title and tray tooltip
extern CString g_strWebSiteUrl;         // the product's web site; the update feed lives below it
extern CString g_strSupportMailUrl;     // mailto link to the support address
extern CString g_strBugReportMailUrl;   // mailto link to the bug-report address

// Fills the four texts in the order above.
void FillAppStrings();
