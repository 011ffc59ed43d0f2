#pragma once
// The common font dialog, run modally.
#include "wnd.h"

#include <commdlg.h>

class CFontDialog
{
public:
    // initial, when given, is what the dialog starts from (CF_INITTOLOGFONTSTRUCT is added).
    explicit CFontDialog(const LOGFONTW* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* parent = nullptr);
    CFontDialog(const CFontDialog&) = delete;
    CFontDialog& operator=(const CFontDialog&) = delete;

    // IDOK once a font is chosen, IDCANCEL otherwise (also when the dialog cannot be shown).
    INT_PTR DoModal();
    // The chosen font.
    void GetCurrentFont(LOGFONTW* logFont) const { *logFont = m_lf; }
    // The chosen size in tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }

    CHOOSEFONTW m_cf{};

private:
    LOGFONTW m_lf{};
};
