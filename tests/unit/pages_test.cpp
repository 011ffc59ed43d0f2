// Korvane's General and On-Screen Keyboard pages bring a stored value that is not one of their
// steps to the step below it (or to the nearest end) as soon as the slider is first drawn.
#include "cfggeneral.h"
#include "cfgosk.h"
#include "pages_ids.h"
#include "settingsvalues.h"
#include "sheetdriver.h"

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

}  // namespace
