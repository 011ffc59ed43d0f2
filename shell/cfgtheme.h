#pragma once
// The Theme options page, Korvane's only: background picture, the two caption fonts, the clock
// theme and the second hand. The clock theme has no member: the page writes g_strClockTheme at once.
#include "appframe.h"
#include "captionfont.h"
#include "settingdefaults.h"

#include <vector>

class CCFGTheme : public CPropertyPage
{
public:
    CCFGTheme();

    CaptionFont KeyFont() { return {m_strFontName, m_bFontIsBold, m_bFontIsItalic, m_nFontSize}; }
    CaptionFont CharFont()
    {
        return {m_strCharFontName, m_bCharFontIsBold, m_bCharFontIsItalic, m_nCharFontSize};
    }

    CFont m_fontPreview;      // shown in the key font's preview
    CFont m_charFontPreview;  // shown in the character font's preview
    CString m_strBackgroundPicture;
    CString m_strFontName = kFirstStartFontName;  // key captions of more than one character
    int m_bFontIsBold = 0;
    int m_bFontIsItalic = 0;
    int m_nFontSize = kFirstStartFontSize;               // points
    CString m_strCharFontName = kFirstStartFontName;  // one-character key captions
    int m_bCharFontIsBold = 0;
    int m_bCharFontIsItalic = 0;
    int m_nCharFontSize = kFirstStartCharFontSize;
    std::vector<CString> m_clockThemeFiles;  // list entry k (k >= 1) is the theme m_clockThemeFiles[k - 1]
    CEdit m_editFont;
    CEdit m_editCharFont;
    int m_bIsShowSecondHand = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the theme list, selects the theme in use and shows both fonts.
    BOOL OnInitDialog() override;

private:
    // Adds every clock face under folder to the list and to m_clockThemeFiles.
    void AddClockThemes(const CString& folder);
    void OnBrowseBackground();
    void OnChooseFont();
    void OnChooseCharFont();
    void OnSelChangeClockTheme();

    // The font dialog for one caption font; its choice goes into the settings and the preview.
    void ChooseCaptionFont(const CaptionFont& font, CFont& preview, CEdit& edit);
    // Shows a font's size and face in its preview edit, drawn in logFont.
    void ShowPreview(const CaptionFont& font, const LOGFONTW& logFont, CFont& preview, CEdit& edit);
    // The font structure of the page's own font: the previews take their height from it.
    LOGFONTW PageLogFont();

    DECLARE_MESSAGE_MAP()
};
