#include "cfgsounds.h"

#include "pagefolder.h"
#include "pages_ids.h"
#include "pathhelpers.h"
#include "wavebox.h"
#ifndef KORV_SETTINGS_PROGRAM
#include "settingsvalues.h"
#endif

#include <commdlg.h>

#include <memory>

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

struct FindClose
{
    void operator()(HANDLE search) const { ::FindClose(search); }
};
using FindHandle = std::unique_ptr<void, FindClose>;

FindHandle FindFirst(const CString& pattern, WIN32_FIND_DATAW& found)
{
    const HANDLE search = FindFirstFileW(pattern, &found);
    return FindHandle(search == INVALID_HANDLE_VALUE ? nullptr : search);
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
    const CString folder = PagesProgramFolder() + L"Sound";
    WIN32_FIND_DATAW found{};
    if (FindFirst(folder, found) && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        AddSoundFiles(folder);
    // An index past the list selects nothing.
    SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_SETCURSEL, static_cast<WPARAM>(SoundIndex(*this) + 1), 0);
    return TRUE;
}

void CCFGSounds::AddSoundFiles(CString folder)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] != L'/')
        folder += L'/';
    WIN32_FIND_DATAW found{};
    const FindHandle search = FindFirst(folder + L"*.*", found);
    if (!search)
        return;
    do
    {
        const CString name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        CString path = folder + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // Depth first: a subfolder's files are listed where the subfolder stands.
            AddSoundFiles(path);
            continue;
        }
        GetWaveBox()->Load(path);
        const CString title = GetPathTitle(CleanPath(path, CLEANPATH_STANDARD));
        SendDlgItemMessageW(m_hWnd, IDC_COMBO_SOUNDS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.GetString()));
    } while (FindNextFileW(search.get(), &found));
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
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = L"WAV Files (*.wav)\0*.wav\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetOpenFileNameW(&dialog))
        return;
    m_strSoundPath = path;
    // The file takes the player's next free index; it gets no list entry.
    GetWaveBox()->Load(m_strSoundPath);
    UpdateData(FALSE);
}
