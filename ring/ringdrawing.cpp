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

void DrawCaption(Graphics& graphics, CCaptionFonts& fonts, const std::string& caption, const RINGSLOT& slot,
                 REAL keySize)
{
    wchar_t text[256] = {};
    if (caption.empty() || !MultiByteToWideChar(CP_ACP, 0, caption.c_str(), -1, text, 256))
        return;
    // One-character captions (letters, digits, signs) use the character font.
    const CCaptionFonts::Caption font = fonts.Find(text, caption.size() == 1);
    const RectF layout(slot.fLeft + keySize / 2, slot.fTop + keySize / 2 - font.inkHeight, 0, 0);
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

void CRingDrawing::DrawRing(Graphics& graphics)
{
    CKeyTable& table = *GetKeyTable();

    const REAL keySize = table.m_fKeySize;
    const REAL halfSector = table.m_fHalfSector;
    const REAL outer = table.m_fRadius + keySize / 2;
    const RectF outerCircle(table.m_fCenterX - outer, table.m_fCenterY - outer, 2 * outer, 2 * outer);
    const CString folder = GetExeFolder(true);
    const int pictureSize = static_cast<int>(keySize);
    const CKeyPictures::Picture* const normalPicture = m_pictures.Find(folder + L"\\Background\\BK.png", pictureSize);
    const CKeyPictures::Picture* const hotPicture = m_pictures.Find(folder + L"\\Background\\BKHot.png", pictureSize);
    const bool capsLockOn = (GetKeyState(VK_CAPITAL) & 1) != 0;
    const bool shiftDown = (GetKeyState(VK_SHIFT) & 0xF000) != 0;

    REAL angle = table.m_fFirstAngle;
    for (size_t i = 0; i < table.m_vecSlots.size(); ++i, angle += 2 * halfSector)
    {
        const RINGSLOT slot = table.m_vecSlots[i];
        std::string caption;
        if (!slot.strKeyId.empty())
        {
            auto entry = table.m_mapLevel.find(slot.strKeyId);
            if (entry != table.m_mapLevel.end())
                caption = entry->second;
        }
        const REAL x = std::trunc(slot.fLeft);
        const REAL y = std::trunc(slot.fTop);

        if (slot.argbOutline == kFiredColour)
        {
            SolidBrush fired{Color(kFiredColour)};
            graphics.FillRectangle(&fired, x, y, 2 * slot.fKeyRadius, 2 * slot.fKeyRadius);
        }
        else
        {
            const auto hover = table.m_mapHover.find(static_cast<int>(i));
            const bool hovered = hover != table.m_mapHover.end() && hover->second;
            if (hovered)
            {
                if (g_bDisplaySenseEdge)
                {
                    Pen edge(Color(kSenseEdgeColour), 4.0f);
                    graphics.DrawArc(&edge, outerCircle, ToDegrees(angle - halfSector), ToDegrees(2 * halfSector));
                }
                table.m_mapHover.clear();
            }
            DrawKeyBackground(graphics, hovered ? hotPicture : normalPicture, hovered ? kHotDiscColour : kDiscColour,
                              x, y, keySize);
        }
        DrawCaption(graphics, m_captions, ShiftedCaption(caption, capsLockOn, shiftDown), slot, keySize);
    }
}

void CRingDrawing::Release()
{
    m_pictures.Release();
    m_captions.Release();
}
