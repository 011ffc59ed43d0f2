#include "korvsetfolder.h"

CString& GetExeFolder()
{
    return GetExeFolder(true);
}

BOOL SetAutoStart(BOOL create, CString targetPath, CString exeName)
{
    return WriteStartupShortcut(create, targetPath, exeName, GetExeFolder());
}
