#include "korvsetfolder.h"

#include "pagefolder.h"

CString& GetExeFolder()
{
    return GetExeFolder(true);
}

BOOL SetAutoStart(BOOL create, CString targetPath, CString exeName)
{
    return WriteStartupShortcut(create, targetPath, exeName, GetExeFolder());
}

// The pages shown here work in this program's folder and manage Korvane's shortcut there.
CString PagesProgramFolder() { return GetExeFolder(); }

void PagesSetAutoStart(bool create)
{
    SetAutoStart(create, GetExeFolder() + L"Korvane.exe", L"Korvane.exe");
}
