#include "clockthemes.h"

#include "folderwalk.h"
#include "pathhelpers.h"

std::vector<ClockThemeFace> FindClockThemes(const CString& folder)
{
    std::vector<ClockThemeFace> faces;
    ForEachFileUnder(folder, [&faces](const CString& path) {
        CString cleaned = path;
        const CString title = GetPathTitle(CleanPath(cleaned, CLEANPATH_STANDARD));
        if (title.Find(L'_') < 0)
            faces.push_back({title, path});
    });
    return faces;
}
