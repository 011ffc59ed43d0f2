#include "ringdrawing.h"

#include "gdiplusfonts.h"
#include "keytable.h"
#include "programfolder.h"
#include "settingsvalues.h"

#include <cmath>
#include <numbers>

using namespace Gdiplus;

namespace {

constexpr ARGB kFiredColour = 0xFF0000FF;
constexpr ARGB kDiscColour = 0xFFADD8E6;
constexpr ARGB kHotDiscColour = 0xFFFFFF00;
constexpr ARGB kSenseEdgeColour = 0xFFFFFF00;

REAL ToDegrees(REAL radians)
{
    return radians * 360.0f / (2.0f * std::numbers::pi_v<float>);
}

// The key's background: its picture stretched over the key's square, or a disc when the picture
// file is missing.
void DrawKeyBackground(Graphics& graphics, const CKeyPictures::Picture* picture, ARGB discColour, REAL x, REAL y,
                       REAL keySize)
{
    if (picture)
    {
        if (Bitmap* stretched = picture->stretched.get())
        {
            const INT size = static_cast<INT>(stretched->GetWidth());
            graphics.DrawImage(stretched, Rect(static_cast<INT>(x), static_cast<INT>(y), size, size), 0, 0, size,
                               size, UnitPixel);
        }
        return;
    }
    SolidBrush disc{Color(discColour)};
    graphics.FillEllipse(&disc, RectF(x, y, keySize, keySize));
}

void DrawCaption(Graphics& graphics, CCaptionFonts& fonts, const RingScene& scene, const RingPlace& place)
{
    wchar_t text[256] = {};
    if (place.caption.empty() || !MultiByteToWideChar(CP_ACP, 0, place.caption.c_str(), -1, text, 256))
        return;
    // One-character captions (letters, digits, signs) use the character font.
    const bool characterFont = place.caption.size() == 1;
    const CCaptionFonts::Caption font =
        fonts.Find(text, characterFont ? scene.charFont : scene.keyFont, characterFont);
    const RectF layout(place.left + scene.keySize / 2, place.top + scene.keySize / 2 - font.inkHeight, 0, 0);
    graphics.DrawString(text, -1, font.pFont, layout, &fonts.TextFormat(), &fonts.TextBrush());
}

} // namespace

std::string ShiftedCaption(std::string caption, bool capsLockOn, bool shiftDown)
{
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    if (capsLockOn && caption.size() == 1 && caption[0] >= 'a' && caption[0] <= 'z')
        caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
    if (shiftDown && !caption.empty())
    {
        const char first = caption[0];
        if (first >= 'a' && first <= 'z')
            caption = std::string(1, static_cast<char>(first - 'a' + 'A'));
        else if (first >= '0' && first <= '9')
            caption = std::string(1, kShiftedDigits[first - '0']);
    }
    return caption;
}

RingScene CRingDrawing::Scene(ULONGLONG now, ShiftKeys keys)
{
    const CKeyTable& table = *GetKeyTable();
    RingScene scene;
    scene.centerX = table.m_fCenterX;
    scene.centerY = table.m_fCenterY;
    scene.radius = table.m_fRadius;
    scene.keySize = table.m_fKeySize;
    scene.halfSector = table.m_fHalfSector;
    scene.firstAngle = table.m_fFirstAngle;
    scene.senseEdge = g_bDisplaySenseEdge;
    scene.keyFont = {g_strFontName, g_nFontSize, g_bFontIsBold + 2 * g_bFontIsItalic};
    scene.charFont = {g_strCharFontName, g_nCharFontSize, g_bCharFontIsBold + 2 * g_bCharFontIsItalic};

    const CString folder = GetExeFolder(true);
    const int pictureSize = static_cast<int>(table.m_fKeySize);
    scene.pNormalPicture = m_pictures.Find(folder + L"\\Background\\BK.png", pictureSize, now);
    scene.pHotPicture = m_pictures.Find(folder + L"\\Background\\BKHot.png", pictureSize, now);
    scene.picturesGeneration = m_pictures.Generation();

    scene.places.reserve(table.m_vecSlots.size());
    for (size_t i = 0; i < table.m_vecSlots.size(); ++i)
    {
        const RINGSLOT& slot = table.m_vecSlots[i];
        RingPlace place;
        if (!slot.strKeyId.empty())
        {
            const auto entry = table.m_mapLevel.find(slot.strKeyId);
            if (entry != table.m_mapLevel.end())
                place.caption = ShiftedCaption(entry->second, keys.capsLockOn, keys.shiftDown);
        }
        place.fired = slot.argbOutline == kFiredColour;
        const auto hover = table.m_mapHover.find(static_cast<int>(i));
        place.hovered = !place.fired && hover != table.m_mapHover.end() && hover->second;
        place.left = slot.fLeft;
        place.top = slot.fTop;
        place.keyRadius = slot.fKeyRadius;
        scene.places.push_back(std::move(place));
    }
    return scene;
}

void CRingDrawing::DrawRing(Graphics& graphics, const RingScene& scene)
{
    const REAL keySize = scene.keySize;
    const REAL halfSector = scene.halfSector;
    const REAL outer = scene.radius + keySize / 2;
    const RectF outerCircle(scene.centerX - outer, scene.centerY - outer, 2 * outer, 2 * outer);

    REAL angle = scene.firstAngle;
    for (const RingPlace& place : scene.places)
    {
        const REAL x = std::trunc(place.left);
        const REAL y = std::trunc(place.top);
        if (place.fired)
        {
            SolidBrush fired{Color(kFiredColour)};
            graphics.FillRectangle(&fired, x, y, 2 * place.keyRadius, 2 * place.keyRadius);
        }
        else
        {
            if (place.hovered && scene.senseEdge)
            {
                Pen edge(Color(kSenseEdgeColour), 4.0f);
                graphics.DrawArc(&edge, outerCircle, ToDegrees(angle - halfSector), ToDegrees(2 * halfSector));
            }
            DrawKeyBackground(graphics, place.hovered ? scene.pHotPicture : scene.pNormalPicture,
                              place.hovered ? kHotDiscColour : kDiscColour, x, y, keySize);
        }
        DrawCaption(graphics, m_captions, scene, place);
        angle += 2 * halfSector;
    }
}

void CRingDrawing::Release()
{
    m_pictures.Release();
    m_captions.Release();
}
