#pragma once
// Drawing of the key ring from the key table's slots into the ring window's surface.
#include <windows.h>
#include <gdiplus.h>
#include <string>

class CKeyPictures;

// Draws every place of the ring: key picture or disc, the hovered place's picture and sense edge,
// the place that fired last, and the captions, onto a surface that the caller has made fully
// transparent. The key pictures come from `pictures`, which the caller keeps between redraws.
void DrawRing(Gdiplus::Graphics& graphics, CKeyPictures& pictures);

// Width and height of the outline bounds of `text` set in the font's family and style, at the
// font's size taken as pixels: the ink extent, not the line height.
Gdiplus::SizeF MeasureTextPath(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                               const wchar_t* text);

// The caption as drawn with the given Caps Lock and Shift states: Caps Lock raises a lone
// letter; Shift turns a leading letter or digit into its shifted character alone.
std::string ShiftedCaption(std::string caption, bool capsLockOn, bool shiftDown);
