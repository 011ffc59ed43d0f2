#include "cfgtheme.h"

#include "clockthemes.h"
#include "korvane_ids.h"
#include "programfolder.h"
#include "settingsvalues.h"

#include <algorithm>

namespace {

constexpr wchar_t kPictureFilter[] =
    L"All (*.png;*.jpg;*.jpeg;*.gif;*.bmp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp|"
    L"JPEG File (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
    L"PNG File (*.png)|*.png|"
    L"GIF File (*.gif)|*.gif|"
    L"BMP File (*.bmp)|*.bmp|";

}  // namespace

BEGIN_MESSAGE_MAP(CCFGTheme, CPropertyPage)
    ON_BN_CLICKED(IDC_BROWSE_BACKGROUND, &CCFGTheme::OnBrowseBackground)
    ON_BN_CLICKED(IDC_CHOOSE_FONT, &CCFGTheme::OnChooseFont)
    ON_BN_CLICKED(IDC_CHOOSE_CHAR_FONT, &CCFGTheme::OnChooseCharFont)
    ON_CBN_SELCHANGE(IDC_CLOCK_THEMES, &CCFGTheme::OnSelChangeClockTheme)
END_MESSAGE_MAP()

CCFGTheme::CCFGTheme() : CPropertyPage(IDD_CFG_THEME), m_strBackgroundPicture(DefaultBackgroundPicture())
{
}

void CCFGTheme::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BACKGROUND_PICTURE, m_strBackgroundPicture);
    DDX_Control(pDX, IDC_FONT_PREVIEW, m_editFont);
    DDX_Control(pDX, IDC_CHAR_FONT_PREVIEW, m_editCharFont);
    DDX_Check(pDX, IDC_SHOW_SECOND_HAND, m_bIsShowSecondHand);
}

BOOL CCFGTheme::OnInitDialog()
{
    CPropertyPage::OnInitDialog();

    m_clockThemeFiles.clear();
    SendDlgItemMessageW(m_hWnd, IDC_CLOCK_THEMES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"(None)"));
    // Without a "Clock" folder the walk finds nothing and "(None)" stays alone.
    AddClockThemes(GetExeFolder(true) + L"Clock");

    // A theme in use that the list lacks stays in use, with "(None)" shown; the paths compare exactly.
    const auto theme = g_strClockTheme.IsEmpty()
                           ? m_clockThemeFiles.end()
                           : std::find(m_clockThemeFiles.begin(), m_clockThemeFiles.end(), g_strClockTheme);
    const WPARAM entry = theme == m_clockThemeFiles.end() ? 0 : theme - m_clockThemeFiles.begin() + 1;
    SendDlgItemMessageW(m_hWnd, IDC_CLOCK_THEMES, CB_SETCURSEL, entry, 0);

    const LOGFONTW pageFont = PageLogFont();
    ShowPreview(KeyFont(), CaptionLogFont(pageFont, KeyFont()), m_fontPreview, m_editFont);
    ShowPreview(CharFont(), CaptionLogFont(pageFont, CharFont()), m_charFontPreview, m_editCharFont);
    return TRUE;
}

void CCFGTheme::AddClockThemes(const CString& folder)
{
    for (const ClockThemeFace& face : FindClockThemes(folder))
    {
        SendDlgItemMessageW(m_hWnd, IDC_CLOCK_THEMES, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(face.title.GetString()));
        m_clockThemeFiles.push_back(face.path);
    }
}

void CCFGTheme::OnSelChangeClockTheme()
{
    const LRESULT entry = SendDlgItemMessageW(m_hWnd, IDC_CLOCK_THEMES, CB_GETCURSEL, 0, 0);
    if (entry >= 1 && static_cast<size_t>(entry) <= m_clockThemeFiles.size())
        g_strClockTheme = m_clockThemeFiles[static_cast<size_t>(entry) - 1];
    else if (entry == 0)
        g_strClockTheme.Empty();
}

void CCFGTheme::OnChooseFont()
{
    ChooseCaptionFont(KeyFont(), m_fontPreview, m_editFont);
}

void CCFGTheme::OnChooseCharFont()
{
    ChooseCaptionFont(CharFont(), m_charFontPreview, m_editCharFont);
}

void CCFGTheme::ChooseCaptionFont(const CaptionFont& font, CFont& preview, CEdit& edit)
{
    UpdateData(TRUE);

    LOGFONTW initial = CaptionLogFont(PageLogFont(), font);
    const HDC dc = GetDC(m_hWnd);
    initial.lfHeight = -MulDiv(font.size, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(m_hWnd, dc);

    CFontDialog dialog(&initial, CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_NOSCRIPTSEL, this);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONTW chosen;
    dialog.GetCurrentFont(&chosen);
    TakeChosenFont(font, chosen, dialog.GetSize());
    // The preview keeps the page's height whatever size was chosen: the size shows as text.
    chosen.lfHeight = PageLogFont().lfHeight;
    ShowPreview(font, chosen, preview, edit);
}

void CCFGTheme::ShowPreview(const CaptionFont& font, const LOGFONTW& logFont, CFont& preview, CEdit& edit)
{
    preview.DeleteObject();
    preview.CreateFontIndirect(&logFont);
    edit.SetFont(&preview);
    edit.SetWindowText(CaptionFontText(font));
}

void CCFGTheme::OnBrowseBackground()
{
    UpdateData(TRUE);
    const CString programFolder = GetExeFolder(false);
    // Owned by the sheet, which the foreground goes back to when the dialog closes.
    CFileDialog dialog(nullptr, m_strBackgroundPicture, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kPictureFilter, this);
    dialog.m_ofn.lpstrInitialDir = programFolder;
    if (dialog.DoModal() == IDOK)
        m_strBackgroundPicture = dialog.GetPathName();
    UpdateData(FALSE);
}

LOGFONTW CCFGTheme::PageLogFont()
{
    LOGFONTW logFont{};
    const auto font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    GetObjectW(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), sizeof(logFont), &logFont);
    return logFont;
}
