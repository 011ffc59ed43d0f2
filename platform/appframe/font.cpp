#include "font.h"

BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont)
{
    DeleteObject();
    m_hFont = ::CreateFontIndirectW(logFont);
    return m_hFont != nullptr;
}

BOOL CFont::DeleteObject()
{
    if (!m_hFont)
        return FALSE;
    ::DeleteObject(m_hFont);
    m_hFont = nullptr;
    return TRUE;
}
