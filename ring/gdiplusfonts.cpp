#include "gdiplusfonts.h"

using namespace Gdiplus;

namespace {

constexpr ARGB kCaptionColour = 0xFF000000;

}  // namespace

CPointFont::CPointFont(const wchar_t* familyName, REAL points, INT style)
    : m_family(familyName), m_font(Resolve(m_family), points, style, UnitPoint)
{
}

const FontFamily* CPointFont::Resolve(const FontFamily& wanted)
{
    if (wanted.IsAvailable())
        return &wanted;
    return FontFamily::GenericSansSerif();
}

SizeF MeasureTextPath(const Font& font, const StringFormat& format, const wchar_t* text)
{
    GraphicsPath path(FillModeAlternate);
    FontFamily family;
    font.GetFamily(&family);
    path.AddString(text, -1, &family, font.GetStyle(), font.GetSize(), RectF(0, 0, 0, 0), &format);
    RectF bounds;
    path.GetBounds(&bounds);
    return SizeF(bounds.Width, bounds.Height);
}

CCaptionFonts::Caption CCaptionFonts::Find(const wchar_t* text, const FontChoice& choice, bool characterFont)
{
    Face& face = Current(characterFont ? m_charFace : m_keyFace, choice);
    auto [height, measuring] = face.inkHeights.try_emplace(text, 0.0f);
    if (measuring)
        height->second = MeasureTextPath(face.font->Get(), TextFormat(), text).Height;
    return {&face.font->Get(), height->second};
}

CCaptionFonts::Face& CCaptionFonts::Current(Face& face, const FontChoice& choice)
{
    if (!face.font || face.choice != choice)
    {
        face.font = std::make_unique<CPointFont>(choice.name.GetString(), static_cast<REAL>(choice.points),
                                                 choice.style);
        face.choice = choice;
        face.inkHeights.clear();
    }
    return face;
}

const StringFormat& CCaptionFonts::TextFormat()
{
    if (!m_format)
    {
        m_format = std::make_unique<StringFormat>(0, LANG_NEUTRAL);
        m_format->SetAlignment(StringAlignmentCenter);
    }
    return *m_format;
}

const Brush& CCaptionFonts::TextBrush()
{
    if (!m_brush)
        m_brush = std::make_unique<SolidBrush>(Color(kCaptionColour));
    return *m_brush;
}

void CCaptionFonts::Release()
{
    m_keyFace = Face();
    m_charFace = Face();
    m_format.reset();
    m_brush.reset();
}
