#include "cfgsounds.h"

#include "clicksounds.h"
#include "filedialog.h"
#include "pages_ids.h"
#include "wavebox.h"
#ifndef KORV_SETTINGS_PROGRAM
#include "settingsvalues.h"
#endif

namespace {

// Korvane's key sending reads g_nSoundIndex; the settings program keeps the index on the page.
int& SoundIndex([[maybe_unused]] CCFGSounds& page)
{
#ifdef KORV_SETTINGS_PROGRAM
    return page.m_nSoundIndex;
#else
    return g_nSoundIndex;
#endif
}

}  // namespace

BEGIN_MESSAGE_MAP(CCFGSounds, CPropertyPage)
    ON_BN_CLICKED(IDC_PLAY_SOUND, &CCFGSounds::OnPlaySound)
    ON_CBN_SELCHANGE(IDC_COMBO_SOUNDS, &CCFGSounds::OnSelChangeSound)
    ON_BN_CLICKED(IDC_BROWSE_SOUND, &CCFGSounds::OnBrowseSound)
END_MESSAGE_MAP()

CCFGSounds::CCFGSounds() : CPropertyPage(IDD_CFG_SOUNDS) {}

void CCFGSounds::DoDataExchange(CDataExchange* pDX) { DDX_Check(pDX, IDC_CHECK_ENABLESOUNDS, m_bEnableSounds); }

BOOL CCFGSounds::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"(None)"));
    // The sounds were loaded once, before the first key could click; every visit lists the same ones.
    for (const CString& title : ClickSounds())
        SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.GetString()));
    // An index past the list selects nothing.
    SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_SETCURSEL, static_cast<WPARAM>(SoundIndex(*this) + 1), 0);
    return TRUE;
}

int CCFGSounds::SelectedSound() const
{
    const LRESULT entry = SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_GETCURSEL, 0, 0);
    return entry >= 1 ? static_cast<int>(entry) - 1 : -1;
}

void CCFGSounds::OnPlaySound()
{
    if (const int sound = SelectedSound(); sound >= 0)
        GetWaveBox()->Play(sound);
}

void CCFGSounds::OnSelChangeSound()
{
    const int sound = SelectedSound();
    if (sound < 0)
        return;
    GetWaveBox()->Play(sound);
    SoundIndex(*this) = sound;
}

void CCFGSounds::OnBrowseSound()
{
    CFileDialog dialog(nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"WAV Files (*.wav)|*.wav||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strSoundPath = dialog.GetPathName();
    // The file takes the player's next free index; it gets no list entry.
    GetWaveBox()->Load(m_strSoundPath);
    UpdateData(FALSE);
}
