#include "pagefolder.h"

#ifdef KORV_SETTINGS_PROGRAM
#include "korvsetfolder.h"

CString PagesProgramFolder() { return GetExeFolder(); }

void PagesSetAutoStart(bool create)
{
    SetAutoStart(create, GetExeFolder() + L"Korvane.exe", L"Korvane.exe");
}
#else
#include "programfolder.h"

CString PagesProgramFolder() { return GetExeFolder(true); }

void PagesSetAutoStart(bool create) { SetAutoStart(create); }
#endif
