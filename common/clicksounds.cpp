#include "clicksounds.h"

#include "folderwalk.h"
#include "pagefolder.h"
#include "pathhelpers.h"
#include "wavebox.h"

std::vector<CString> AddSoundFiles(const CString& folder, CWaveBox& player)
{
    std::vector<CString> titles;
    ForEachFileUnder(folder, [&](const CString& path) {
        if (player.Load(path) == -1)
            return;
        CString cleaned = path;
        titles.push_back(GetPathTitle(CleanPath(cleaned, CLEANPATH_STANDARD)));
    });
    return titles;
}

const std::vector<CString>& ClickSounds()
{
    // Without a "Sound" folder (or with a file of that name) the walk finds nothing.
    static const std::vector<CString> titles = AddSoundFiles(PagesProgramFolder() + L"Sound", *GetWaveBox());
    return titles;
}
