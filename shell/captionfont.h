#pragma once
// The caption fonts of the Theme page: how a font's settings become a font structure for the
// previews and the font dialog, and how the dialog's choice becomes settings again.
#include "cstring.h"

#include <windows.h>

// One caption font's settings, wherever they live (the page's members, the globals).
struct CaptionFont
{
    CString& name;
    int& bold;    // 0 or 1
    int& italic;  // the chosen font's italic byte
    int& size;    // whole points
};

// base with the font's face (cut to the 31 characters the structure holds), weight bold or
// normal and italic byte; every other field, the height among them, stays base's.
LOGFONTW CaptionLogFont(const LOGFONTW& base, const CaptionFont& font);

// Takes the font chosen in the font dialog, whose size comes in tenths of a point: any weight but
// normal counts as bold, and the size is cut to whole points (10.5 points give 10).
void TakeChosenFont(const CaptionFont& font, const LOGFONTW& chosen, int pointSizeTenths);

// What a preview shows: the size and the face, "12 Tahoma".
CString CaptionFontText(const CaptionFont& font);
