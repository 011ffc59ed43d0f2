#include "gdiplusfonts.h"

CPointFont::CPointFont(const wchar_t* familyName, Gdiplus::REAL points, INT style)
    : m_family(familyName), m_font(Resolve(m_family), points, style, Gdiplus::UnitPoint)
{
}

const Gdiplus::FontFamily* CPointFont::Resolve(const Gdiplus::FontFamily& wanted)
{
    if (wanted.IsAvailable())
        return &wanted;
    return Gdiplus::FontFamily::GenericSansSerif();
}
