#include "captionfont.h"

#include <cwchar>

LOGFONTW CaptionLogFont(const LOGFONTW& base, const CaptionFont& font)
{
    LOGFONTW logFont = base;
    wcsncpy(logFont.lfFaceName, font.name, LF_FACESIZE - 1);
    logFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
    logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = static_cast<BYTE>(font.italic);
    return logFont;
}

void TakeChosenFont(const CaptionFont& font, const LOGFONTW& chosen, int pointSizeTenths)
{
    font.name = chosen.lfFaceName;
    font.italic = chosen.lfItalic;
    font.bold = chosen.lfWeight != FW_NORMAL ? 1 : 0;
    font.size = pointSizeTenths / 10;
}

CString CaptionFontText(const CaptionFont& font)
{
    CString text;
    text.Format(L"%d %ls", font.size, font.name.GetString());
    return text;
}
