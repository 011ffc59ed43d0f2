#include "pagefolder.h"

#include "programfolder.h"

CString PagesProgramFolder() { return GetExeFolder(true); }

void PagesSetAutoStart(bool create) { SetAutoStart(create); }
