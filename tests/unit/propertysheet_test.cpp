// The property pages and the tree sheet, run modally and driven from a thread timer the way a
// user would drive them: typing into edits, choosing tree items, pressing OK and Cancel, and
// answering the data-exchange messages.
#include "appframe.h"
#include "fixtures/propertysheet_pages_ids.h"
#include "sheetdriver.h"
#include "treepropsheet.h"

#include <gtest/gtest.h>


using TreePropSheet::CTreePropSheet;

namespace {

class CNumbersPage : public CPropertyPage
{
public:
    CNumbersPage() : CPropertyPage(IDD_PAGE_NUMBERS) {}
    int m_nCount = 5;
    int m_bFlag = 1;
    int m_nSliderSeen = -1;  // written by the slider's custom-draw notification
    CSliderCtrl m_slider;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 10);
        DDX_Check(pDX, IDC_FLAG, m_bFlag);
        DDX_Control(pDX, IDC_SLIDER, m_slider);
    }
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        m_slider.SetRange(1, 10);
        m_slider.SetPos(4);
        return TRUE;
    }
    void OnCustomDrawSlider(NMHDR*, LRESULT* result)
    {
        m_nSliderSeen = m_slider.GetPos();
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumbersPage, CPropertyPage)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_SLIDER, &CNumbersPage::OnCustomDrawSlider)
END_MESSAGE_MAP()

class CTextPage : public CPropertyPage
{
public:
    CTextPage() : CPropertyPage(IDD_PAGE_TEXT) {}
    CString m_strName = L"abc";

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_strName); }
};

class CNestedPage : public CPropertyPage
{
public:
    CNestedPage() : CPropertyPage(IDD_PAGE_NESTED) {}
};

class TreeSheetTest : public ::testing::Test
{
protected:
    TreeSheetTest()
    {
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&numbers);
        sheet.AddPage(&text);
        sheet.AddPage(&nested);
        sheet.SetEmptyPageText(L"Pick a page of '%s'.");
        sheet.SetTreeViewMode(TRUE, TRUE, FALSE);
    }

    CNumbersPage numbers;
    CTextPage text;
    CNestedPage nested;
    CTreePropSheet sheet{L"Settings"};
    SheetDriver driver;
};

TEST_F(TreeSheetTest, ExchangesBothWaysAndOkKeepsWhatWasTyped)
{
    const INT_PTR result = driver.Run(sheet, {
        [&] {
            EXPECT_EQ(driver.PageCaption(), L"Numbers");
            EXPECT_EQ(SheetDriver::Text(driver.Control(IDC_COUNT)), L"5");
            EXPECT_EQ(SendMessageW(driver.Control(IDC_FLAG), BM_GETCHECK, 0, 0), BST_CHECKED);
            SetWindowTextW(driver.Control(IDC_COUNT), L" 7 ");
            SendMessageW(driver.Control(IDC_FLAG), BM_SETCHECK, BST_UNCHECKED, 0);
            driver.Choose(L"Text");
            return true;
        },
        [&] { return driver.PageCaption() == L"Text"; },
        [&] {
            // Leaving the first page stored its values already.
            EXPECT_EQ(numbers.m_nCount, 7);
            EXPECT_EQ(numbers.m_bFlag, 0);
            EXPECT_EQ(numbers.m_nSliderSeen, 4);
            EXPECT_EQ(SheetDriver::Text(driver.Control(IDC_NAME)), L"abc");
            SetWindowTextW(driver.Control(IDC_NAME), L"xyz");
            PropSheet_PressButton(driver.Sheet(), PSBTN_OK);
            return true;
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(text.m_strName, L"xyz");
    EXPECT_EQ(numbers.m_nCount, 7);
}

TEST_F(TreeSheetTest, AFailedValueKeepsThePageAndCancelEndsTheSheet)
{
    const INT_PTR result = driver.Run(sheet, {
        [&] {
            SetWindowTextW(driver.Control(IDC_COUNT), L"11");
            driver.Choose(L"Text");
            return true;
        },
        [&] { return driver.MessageText() == L"Please enter an integer between 1 and 10."; },
        [&] {
            driver.AnswerMessage();
            return true;
        },
        [&] { return driver.MessageText().empty(); },
        [&] {
            EXPECT_EQ(driver.PageCaption(), L"Numbers");
            EXPECT_EQ(driver.ItemText(TreeView_GetSelection(driver.Tree())), L"Numbers");
            EXPECT_EQ(GetFocus(), driver.Control(IDC_COUNT));
            // The number is stored before it is checked.
            EXPECT_EQ(numbers.m_nCount, 11);
            SetWindowTextW(driver.Control(IDC_COUNT), L"4x");
            PropSheet_PressButton(driver.Sheet(), PSBTN_OK);
            return true;
        },
        [&] { return driver.MessageText() == L"Please enter an integer."; },
        [&] {
            driver.AnswerMessage();
            return true;
        },
        [&] { return driver.MessageText().empty(); },
        [&] {
            EXPECT_TRUE(IsWindowVisible(driver.Sheet()));
            EXPECT_EQ(numbers.m_nCount, 11);  // text that is no number leaves the member
            PropSheet_PressButton(driver.Sheet(), PSBTN_CANCEL);
            return true;
        },
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(TreeSheetTest, TheTreeNamesThePagesAndNestsCaptions)
{
    sheet.SetActivePage(&text);
    const INT_PTR result = driver.Run(sheet, {
        [&] {
            EXPECT_EQ(driver.PageCaption(), L"Text");
            EXPECT_EQ(driver.ItemText(TreeView_GetSelection(driver.Tree())), L"Text");
            EXPECT_FALSE(IsWindowVisible(PropSheet_GetTabControl(driver.Sheet())));
            // The pages lie right of the tree.
            RECT tree{}, page{};
            GetWindowRect(driver.Tree(), &tree);
            GetWindowRect(driver.Page(), &page);
            EXPECT_LE(tree.right, page.left);
            const HTREEITEM group = driver.Item(L"Group");
            EXPECT_EQ(driver.ItemText(TreeView_GetChild(driver.Tree(), group)), L"Nested");
            driver.Choose(L"Group");
            return true;
        },
        [&] { return driver.ItemText(TreeView_GetSelection(driver.Tree())) == L"Group"; },
        [&] {
            EXPECT_FALSE(IsWindowVisible(driver.Page()));
            bool shown = false;
            for (HWND child = GetWindow(driver.Sheet(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                shown |= IsWindowVisible(child) && SheetDriver::Text(child) == L"Pick a page of 'Group'.";
            EXPECT_TRUE(shown);
            driver.Choose(L"Nested");
            return true;
        },
        [&] { return driver.PageCaption() == L"Group::Nested" && IsWindowVisible(driver.Page()); },
        [&] {
            // Switching pages through the sheet itself moves the tree along.
            PropSheet_SetCurSel(driver.Sheet(), nullptr, 0);
            return true;
        },
        [&] { return driver.ItemText(TreeView_GetSelection(driver.Tree())) == L"Numbers"; },
        [&] {
            PropSheet_PressButton(driver.Sheet(), PSBTN_CANCEL);
            return true;
        },
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
