#pragma once
// A GDI font that the object owns: deleted with it, or before it is created again.
#include <windows.h>

class CFont
{
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Deletes the font held so far and creates one from logFont; FALSE when GDI refuses it.
    BOOL CreateFontIndirect(const LOGFONTW* logFont);
    BOOL DeleteObject();
    operator HFONT() const { return m_hFont; }

private:
    HFONT m_hFont = nullptr;
};
