#pragma once
// Drawing of the key ring from the key table's slots into the ring window's surface.
#include "gdiplusfonts.h"
#include "keypictures.h"

#include <windows.h>
#include <gdiplus.h>
#include <string>
#include <vector>

// One place of the ring as it is drawn.
struct RingPlace
{
    std::string caption;  // after the Caps Lock and Shift rules
    bool fired = false;   // the place that fired last: a blue square, never hot
    bool hovered = false;
    float left = 0, top = 0;  // top-left corner of the key's square
    float keyRadius = 0;

    bool operator==(const RingPlace&) const = default;
};

// Everything the ring's drawing depends on, as a value: equal scenes draw equal pixels.
struct RingScene
{
    std::vector<RingPlace> places;
    float centerX = 0, centerY = 0;
    float radius = 0;      // centre to key centres
    float keySize = 0;
    float halfSector = 0;  // radians
    float firstAngle = 0;  // centre of place 0, radians
    bool senseEdge = false;
    FontChoice keyFont, charFont;
    // Null where the file is missing: a disc is drawn instead.
    const CKeyPictures::Picture* pNormalPicture = nullptr;
    const CKeyPictures::Picture* pHotPicture = nullptr;
    unsigned picturesGeneration = 0;

    bool operator==(const RingScene&) const = default;
};

// The keys whose state the captions follow.
struct ShiftKeys
{
    bool capsLockOn = false;
    bool shiftDown = false;
};

// The ring's drawing, with what it keeps between redraws: the key pictures at key size and the
// caption fonts.
class CRingDrawing
{
public:
    // The ring as the key table and the settings have it now, its captions as the keys give them;
    // the key pictures as their files were at the last look (`now` in milliseconds, see
    // CKeyPictures).
    RingScene Scene(ULONGLONG now, ShiftKeys keys);

    // Draws every place of the scene: key picture or disc, the hovered place's picture and sense
    // edge, the place that fired last, and the captions, onto a surface that the caller has made
    // fully transparent.
    void DrawRing(Gdiplus::Graphics& graphics, const RingScene& scene);

    // Lets go of the pictures and fonts; GDI+ must still be running.
    void Release();

private:
    CKeyPictures m_pictures;
    CCaptionFonts m_captions;
};

// The caption as drawn with the given Caps Lock and Shift states: Caps Lock raises a lone
// letter; Shift turns a leading letter or digit into its shifted character alone.
std::string ShiftedCaption(std::string caption, bool capsLockOn, bool shiftDown);
