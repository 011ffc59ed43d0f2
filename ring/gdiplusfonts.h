#pragma once
// Fonts of the ring window's drawing, in points; a family the system lacks falls back to the
// generic sans-serif family.
#include "cstring.h"

#include <windows.h>
#include <gdiplus.h>

#include <map>
#include <memory>
#include <string>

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

// Width and height of the outline bounds of `text` set in the font's family and style, at the
// font's size taken as pixels: the ink extent, not the line height.
Gdiplus::SizeF MeasureTextPath(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                               const wchar_t* text);

// A caption font as the settings name it.
struct FontChoice
{
    CString name;
    int points = 0;
    INT style = 0;  // bold 1, italic 2

    bool operator==(const FontChoice&) const = default;
};

// The two caption fonts of the ring, with the string format and brush
// of the captions and the ink height of every caption measured so far. Making a font and
// measuring a caption's outline cost a tenth of a millisecond each under Wine, on every place
// of every redraw; here a font is made again only when its settings change, which also forgets
// the heights measured in it.
class CCaptionFonts
{
public:
    struct Caption
    {
        Gdiplus::Font* pFont;
        Gdiplus::REAL inkHeight;  // as MeasureTextPath gives it
    };

    // The font chosen for the character captions (one byte) or for the others.
    Caption Find(const wchar_t* text, const FontChoice& choice, bool characterFont);
    const Gdiplus::StringFormat& TextFormat();
    const Gdiplus::Brush& TextBrush();

    // Lets go of the fonts, format and brush; GDI+ must still be running.
    void Release();

private:
    struct Face
    {
        FontChoice choice;
        std::unique_ptr<CPointFont> font;
        std::map<std::wstring, Gdiplus::REAL> inkHeights;
    };
    Face& Current(Face& face, const FontChoice& choice);

    Face m_keyFace;
    Face m_charFace;
    std::unique_ptr<Gdiplus::StringFormat> m_format;
    std::unique_ptr<Gdiplus::SolidBrush> m_brush;
};
