#pragma once
// Drawing of the key ring from the key table's slots into the ring window's surface.
#include "gdiplusfonts.h"
#include "keypictures.h"

#include <windows.h>
#include <gdiplus.h>
#include <string>

// The ring's drawing, with what it keeps between redraws: the key pictures at key size and the
// caption fonts.
class CRingDrawing
{
public:
    // Draws every place of the ring: key picture or disc, the hovered place's picture and sense
    // edge, the place that fired last, and the captions, onto a surface that the caller has made
    // fully transparent.
    void DrawRing(Gdiplus::Graphics& graphics);

    // Lets go of the pictures and fonts; GDI+ must still be running.
    void Release();

private:
    CKeyPictures m_pictures;
    CCaptionFonts m_captions;
};

// The caption as drawn with the given Caps Lock and Shift states: Caps Lock raises a lone
// letter; Shift turns a leading letter or digit into its shifted character alone.
std::string ShiftedCaption(std::string caption, bool capsLockOn, bool shiftDown);
