#pragma once
// Fonts of the ring window's drawing, in points; a family the system lacks falls back to the
// generic sans-serif family.
#include <windows.h>
#include <gdiplus.h>

class CPointFont
{
public:
    CPointFont(const wchar_t* familyName, Gdiplus::REAL points, INT style);
    Gdiplus::Font& Get() { return m_font; }

private:
    static const Gdiplus::FontFamily* Resolve(const Gdiplus::FontFamily& wanted);

    Gdiplus::FontFamily m_family;
    Gdiplus::Font m_font;
};
