#include "appstrings.h"

CString g_strAppName;
CString g_strWebSiteUrl;
CString g_strSupportMailUrl;
CString g_strBugReportMailUrl;

// The addresses are build settings (see the top-level CMakeLists).
void FillAppStrings()
{
    g_strAppName = L"Korvane";
    g_strWebSiteUrl = L"" KORV_WEB_SITE_URL;
    g_strSupportMailUrl = L"mailto:" KORV_SUPPORT_MAIL;
    g_strBugReportMailUrl = L"mailto:" KORV_BUG_REPORT_MAIL;
}
