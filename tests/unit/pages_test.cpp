// Korvane's General and On-Screen Keyboard pages bring a stored value that is not one of their
// steps to the step below it (or to the nearest end) as soon as the slider is first drawn. The
// Sounds page lists the click sounds loaded at start, the same on every visit.
#include "cfggeneral.h"
#include "cfgosk.h"
#include "cfgsounds.h"
#include "clicksounds.h"
#include "pages_ids.h"
#include "settingsvalues.h"
#include "sheetdriver.h"
#include "soundfolder.h"
#include "wavebox.h"

#include <array>

namespace {

struct Case
{
    int stored, shown;
};
constexpr std::array kOpacities{Case{35, 30}, Case{5, 10}, Case{100, 100}, Case{250, 100}};
constexpr std::array kKeySizes{Case{40, 32}, Case{48, 48}, Case{100, 64}, Case{0, 32}};

TEST(PagesTest, OpeningThePagesBringsTheirValuesToTheSteps)
{
    // A page per case: each page's window starts from the value stored when it is first shown.
    std::array<CCFGGeneral, kOpacities.size()> general;
    std::array<CCFGOSK, kKeySizes.size()> osk;
    TreePropSheet::CTreePropSheet sheet(L"Preferences");
    for (CCFGGeneral& page : general)
        sheet.AddPage(&page);
    for (size_t i = 0; i < osk.size(); ++i)
    {
        osk[i].m_nKeySize = kKeySizes[i].stored;
        sheet.AddPage(&osk[i]);
    }

    std::vector<SheetDriver::Step> steps;
    SheetDriver driver;
    // Shows page index and draws it at once, which the custom-draw handlers see.
    const auto show = [&driver](size_t index) {
        PropSheet_SetCurSel(driver.Sheet(), nullptr, static_cast<int>(index));
        RedrawWindow(driver.Page(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    for (size_t i = 0; i < kOpacities.size(); ++i)
        steps.push_back([&, i] {
            g_nTransparent = kOpacities[i].stored;
            show(i);
            EXPECT_EQ(g_nTransparent, kOpacities[i].shown) << "opacity " << kOpacities[i].stored;
            CString percent;
            percent.Format(L"%d%%", kOpacities[i].shown);
            EXPECT_EQ(SheetDriver::Text(driver.Control(IDC_EDIT_TRANSPARENT)), percent.str());
            return true;
        });
    for (size_t i = 0; i < kKeySizes.size(); ++i)
        steps.push_back([&, i] {
            show(general.size() + i);
            EXPECT_EQ(osk[i].m_nKeySize, kKeySizes[i].shown) << "key size " << kKeySizes[i].stored;
            return true;
        });
    steps.push_back([&] {
        PropSheet_PressButton(driver.Sheet(), PSBTN_CANCEL);
        return true;
    });
    g_nTransparent = kOpacities[0].stored;
    driver.Run(sheet, std::move(steps));
}

TEST(PagesTest, SoundsPageListsTheSoundsLoadedAtStartOnEveryVisit)
{
    const SoundFolder folder;
    // What the program's start does, before any page is shown.
    const std::vector<CString>& sounds = ClickSounds();
    ASSERT_EQ(static_cast<int>(sounds.size()), folder.Sounds()) << "the desktop.ini takes no place";
    ASSERT_GE(sounds.size(), 3u);
    g_nSoundIndex = 2;

    // The main window keeps its page over the runs of its sheet; the page's window is new each run.
    CCFGSounds page;
    for (int run = 1; run <= 2; ++run)
    {
        TreePropSheet::CTreePropSheet sheet(L"Preferences");
        sheet.AddPage(&page);
        SheetDriver driver;
        driver.Run(sheet, {[&] {
            const HWND list = driver.Control(IDC_COMBO_SOUNDS);
            std::vector<std::wstring> entries;
            for (LRESULT k = 0; k < SendMessageW(list, CB_GETCOUNT, 0, 0); ++k)
            {
                wchar_t text[MAX_PATH] = {};
                SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(text));
                entries.push_back(text);
            }
            std::vector<std::wstring> expected{L"(None)"};
            for (const CString& title : sounds)
                expected.push_back(title.str());
            EXPECT_EQ(entries, expected) << "run " << run;
            EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 3) << "run " << run;
            PropSheet_PressButton(driver.Sheet(), PSBTN_CANCEL);
            return true;
        }});
    }
    EXPECT_EQ(g_nSoundIndex, 2);
    // Neither visit loaded a file again: the player holds no sound after the click sounds.
    EXPECT_EQ(GetWaveBox()->Play(static_cast<int>(sounds.size())), -1);
}

}  // namespace
