#pragma once
// The Theme options page, Korvane's only: background picture, the two caption fonts and the second
// hand. The clock theme it chooses has no member: the page writes g_strClockTheme directly.
//
// Still to come with the page's dialog (template 145): the base class CPropertyPage, the preview
// fonts m_fontPreview and m_charFontPreview (first), the list m_clockThemeFiles and the preview edits
// m_editFont and m_editCharFont (after m_nCharFontSize), the data exchange and the handlers.
#include "captionfont.h"
#include "cstring.h"

class CCFGTheme
{
public:
    CCFGTheme();

    CaptionFont KeyFont() { return {m_strFontName, m_bFontIsBold, m_bFontIsItalic, m_nFontSize}; }
    CaptionFont CharFont()
    {
        return {m_strCharFontName, m_bCharFontIsBold, m_bCharFontIsItalic, m_nCharFontSize};
    }

    CString m_strBackgroundPicture;
    CString m_strFontName = L"Tahoma";  // key captions of more than one character
    int m_bFontIsBold = 0;
    int m_bFontIsItalic = 0;
    int m_nFontSize = 12;               // points
    CString m_strCharFontName = L"Tahoma";  // one-character key captions
    int m_bCharFontIsBold = 0;
    int m_bCharFontIsItalic = 0;
    int m_nCharFontSize = 14;
    int m_bIsShowSecondHand = 0;
};
