#include "ringgeometry.h"
#include "formatstring.h"
#include "keytable.h"
#include "settingsvalues.h"
#include "text.h"
#include <algorithm>
#include <cmath>

namespace
{
constexpr float kPi = 3.14159265358979f;
constexpr std::uint32_t kFiredOutline = 0xFF0000FF;
constexpr std::uint32_t kOutline = 0xFFFF0000;

// Hand-edited settings can hold any number. Fewer than three places leave no key between NEXT and
// MAIN (and fewer than two no sector at all); far more places, or huge keys, give a ring no screen
// can show and sizes beyond the range of int. A negative key size gets the fallback of a stored 0.
constexpr int kMinEdgeCount = 3;
constexpr int kMaxEdgeCount = 100;
constexpr float kFallbackKeySize = 32;
constexpr float kMaxKeySize = 256;

// Half the angle of one place, radians.
float HalfSectorAngle(const CKeyTable& table)
{
    const float halfSectorDegrees =
        (table.m_fEndAngle - table.m_fStartAngle) / ((table.m_nSectorSplit + 1) * (table.m_nRingPoints - 1));
    return 2 * halfSectorDegrees * kPi / 360;
}

// Neighbouring key centres lie 2a apart as seen from the centre, so at this radius they are one key
// size apart: the key circles touch.
float RingRadius(float keySize, float halfSector) { return keySize * 0.5f / std::sin(halfSector); }

// The place number with at least two digits ("01", "100").
std::string PlaceNumberText(int number)
{
    wchar_t text[5];
    FormatString(text, 5, L"{0, 2:d0}", number);
    return WideToUtf8(text);
}
}

void ComputeRingGeometry()
{
    CKeyTable& table = *GetKeyTable();
    const int edgeCount = std::clamp(g_nEdgeCount, kMinEdgeCount, kMaxEdgeCount);
    if (table.m_fKeySize < 0)
        table.m_fKeySize = kFallbackKeySize;
    table.m_fKeySize = std::min(table.m_fKeySize, kMaxKeySize);

    table.m_nRingPoints = edgeCount + 1;
    table.m_nPagePoints = edgeCount + 1;
    table.m_nSectorSplit = 1;
    table.m_nRingCount = 1;
    table.m_fLayoutEndAngle = table.m_fLayoutStartAngle + 360;
    table.m_fStartAngle = table.m_fLayoutStartAngle;
    table.m_fEndAngle = table.m_fLayoutEndAngle;

    table.m_fRadius = RingRadius(table.m_fKeySize, HalfSectorAngle(table));
    // Clearing the bits of 99 from trunc(R) + 99 keeps the margin between trunc(R) and trunc(R) + 99.
    const int margin = (static_cast<int>(table.m_fRadius) + 99) & ~99;
    table.m_fCenterX = table.m_fCenterY = margin + table.m_fKeySize * 0.5f;
    table.m_nWindowWidth = static_cast<int>(2 * table.m_fCenterX);
    table.m_nWindowHeight = static_cast<int>(2 * table.m_fCenterY);
}

void BuildRingSlots()
{
    CKeyTable& table = *GetKeyTable();
    const float centerX = table.m_fCenterX, centerY = table.m_fCenterY;
    const float keySize = table.m_fKeySize;
    const float halfSector = HalfSectorAngle(table);
    const float radius = RingRadius(keySize, halfSector);
    table.m_fRadius = radius;
    table.m_fHalfSector = halfSector;
    // Place 0 is centred half a sector clockwise from the start angle.
    table.m_fFirstAngle = table.m_fLayoutStartAngle * 2 * kPi / 360 + halfSector;

    table.m_vecSlots.clear();
    float angle = table.m_fFirstAngle;
    const int placeCount = std::min(table.m_nRingPoints / table.m_nRingCount, table.m_nRingPoints - 1);
    for (int place = 0; place < placeCount; ++place, angle += 2 * halfSector)
    {
        RINGSLOT slot;
        slot.argbOutline = table.m_mapFired.count(place) ? kFiredOutline : kOutline;
        slot.fLeft = centerX + radius * std::cos(angle) - keySize / 2;
        slot.fTop = centerY + radius * std::sin(angle) - keySize / 2;
        slot.fKeyRadius = keySize / 2;

        const std::string number = PlaceNumberText(table.m_nPageOffset + place + 1);
        std::string id = table.m_strPath.empty() ? number : table.m_strPath + "." + number;
        if (place == table.m_nPagePoints - 3 || place == table.m_nPagePoints - 2)
        {
            const bool next = place == table.m_nPagePoints - 3;
            id = next ? NEXT_KEY_ID : MAIN_KEY_ID;
            table.m_mapLevel.emplace(id, next ? NEXT_CAPTION : MAIN_CAPTION);  // only when missing
        }
        slot.strKeyId = table.HasLevelKey(id) ? id : "";
        table.m_vecSlots.push_back(slot);
    }
}
