// The settings program's variants of the General, Sounds and On-Screen Keyboard pages in its tree
// sheet: they start from their own defaults, keep opacity and sound index on the page (no global
// changes), manage Korvane's Startup shortcut at once, and pass OK with the hidden Round Count.
#include "cfggeneral.h"
#include "cfgosk.h"
#include "cfgsounds.h"
#include "korvsetfolder.h"
#include "pages_ids.h"
#include "settingsvalues.h"
#include "sheetdriver.h"
#include "soundfolder.h"

#include <objbase.h>
#include <shlobj.h>

namespace {

CString KorvaneLink()
{
    wchar_t folder[MAX_PATH] = {};
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, FALSE));
    return CString(folder) + L"\\Korvane.lnk";
}

bool Exists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

TEST(KorvsetPagesTest, EditOnThePagesAndManageKorvanesShortcut)
{
    ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr));
    SetAutoStart(TRUE, GetExeFolder() + L"Korvane.exe", L"Korvane.exe");
    ASSERT_TRUE(Exists(KorvaneLink()));
    const SoundFolder sounds;

    CCFGGeneral general;
    CCFGSounds soundsPage;
    CCFGOSK osk;
    TreePropSheet::CTreePropSheet sheet(L"Korvset");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&general);
    sheet.AddPage(&soundsPage);
    sheet.AddPage(&osk);
    sheet.SetTreeViewMode(TRUE, TRUE, FALSE);

    SheetDriver driver;
    const INT_PTR result = driver.Run(sheet, {
        [&] {
            EXPECT_EQ(SendMessageW(driver.Control(IDC_SLIDER_TRANSPARENT), TBM_GETPOS, 0, 0), 10);
            EXPECT_EQ(SendMessageW(driver.Control(IDC_CHECK_AUTOSTART), BM_GETCHECK, 0, 0), BST_CHECKED);
            SendMessageW(driver.Control(IDC_SLIDER_TRANSPARENT), TBM_SETPOS, TRUE, 7);
            // Off deletes Korvane's shortcut at once.
            SendMessageW(driver.Control(IDC_CHECK_AUTOSTART), BM_CLICK, 0, 0);
            return true;
        },
        [&] { return SheetDriver::Text(driver.Control(IDC_EDIT_TRANSPARENT)) == L"70%"; },
        [&] {
            EXPECT_EQ(general.m_nTransparent, 70);
            EXPECT_EQ(g_nTransparent, 100);
            EXPECT_EQ(general.m_bAutoStart, 0);
            EXPECT_FALSE(Exists(KorvaneLink()));
            driver.Choose(L"Sounds");
            return true;
        },
        [&] { return driver.PageCaption() == L"Sounds"; },
        [&] {
            const HWND list = driver.Control(IDC_COMBO_SOUNDS);
            // "(None)" and the shipped sounds, without the desktop.ini; index 0 selects the first sound.
            EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), sounds.Sounds() + 1);
            EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
            SendMessageW(list, CB_SETCURSEL, 3, 0);
            SendMessageW(driver.Page(), WM_COMMAND, MAKEWPARAM(IDC_COMBO_SOUNDS, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            EXPECT_EQ(soundsPage.m_nSoundIndex, 2);
            EXPECT_EQ(g_nSoundIndex, 0);
            driver.Choose(L"On-Screen Keyboard");
            return true;
        },
        [&] { return driver.PageCaption() == L"On-Screen Keyboard"; },
        [&] {
            EXPECT_EQ(SendMessageW(driver.Control(IDC_SLIDER_KEYSIZE), TBM_GETPOS, 0, 0), 3);
            EXPECT_FALSE(IsWindowVisible(driver.Control(IDC_EDIT_EDGECOUNT)));
            EXPECT_EQ(GetDlgItem(driver.Page(), IDC_EDIT_STARTANGLE), nullptr);
            PropSheet_PressButton(driver.Sheet(), PSBTN_OK);
            return true;
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(osk.m_nEdgeCount, 8);
    EXPECT_EQ(osk.m_nKeySize, 48);
    EXPECT_FALSE(Exists(KorvaneLink()));
    CoUninitialize();
}

}  // namespace
