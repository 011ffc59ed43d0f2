#pragma once
// Drives a modal tree property sheet from a thread timer, the way a user would: a list of steps,
// each run on a tick until it returns true, while the sheet's own modal loop (or a message box's)
// runs. The sheet is cancelled, and the test fails, when the steps take too long.
#include "appframe.h"
#include "treepropsheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class SheetDriver
{
public:
    using Step = std::function<bool()>;

    INT_PTR Run(TreePropSheet::CTreePropSheet& sheet, std::vector<Step> steps)
    {
        m_sheet = &sheet;
        m_steps = std::move(steps);
        m_next = 0;
        m_ticks = 0;
        s_driver = this;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, &Tick);
        const INT_PTR result = sheet.DoModal();
        KillTimer(nullptr, timer);
        s_driver = nullptr;
        EXPECT_EQ(m_next, m_steps.size()) << "the sheet closed before its steps were done";
        return result;
    }

    HWND Sheet() const { return m_sheet->m_hWnd; }
    HWND Page() const { return PropSheet_GetCurrentPageHwnd(Sheet()); }
    HWND Control(int id) const { return GetDlgItem(Page(), id); }
    HWND Tree() const { return GetDlgItem(Sheet(), TreePropSheet::CTreePropSheet::kTreeId); }

    // The tree item with this text (depth first).
    HTREEITEM Item(const std::wstring& text, HTREEITEM from = nullptr) const
    {
        for (HTREEITEM item = from ? from : TreeView_GetRoot(Tree()); item; item = TreeView_GetNextSibling(Tree(), item))
        {
            if (ItemText(item) == text)
                return item;
            if (const HTREEITEM child = TreeView_GetChild(Tree(), item))
                if (const HTREEITEM found = Item(text, child))
                    return found;
        }
        return nullptr;
    }
    std::wstring ItemText(HTREEITEM item) const
    {
        wchar_t text[128] = {};
        TVITEMW record{};
        record.mask = TVIF_TEXT;
        record.hItem = item;
        record.pszText = text;
        record.cchTextMax = 128;
        TreeView_GetItem(Tree(), &record);
        return text;
    }
    // Chooses a tree item as a click would; posted, because leaving a page may open a message.
    void Choose(const std::wstring& text) const
    {
        PostMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item(text)));
    }
    std::wstring PageCaption() const { return Text(Page()); }
    static std::wstring Text(HWND hwnd)
    {
        wchar_t text[256] = {};
        GetWindowTextW(hwnd, text, 256);
        return text;
    }
    // The text of the data-exchange message the sheet shows, or empty while there is none.
    std::wstring MessageText() const
    {
        const HWND box = MessageBoxWindow();
        return box ? Text(GetDlgItem(box, 0xFFFF)) : std::wstring();
    }
    void AnswerMessage() const { PostMessageW(MessageBoxWindow(), WM_COMMAND, IDOK, 0); }

private:
    HWND MessageBoxWindow() const
    {
        struct Search
        {
            HWND owner;
            HWND found;
        } search{Sheet(), nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM lParam) {
                auto& s = *reinterpret_cast<Search*>(lParam);
                if (IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == s.owner)
                {
                    s.found = hwnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        SheetDriver& driver = *s_driver;
        if (driver.m_busy || !driver.Sheet())
            return;
        driver.m_busy = true;
        if (++driver.m_ticks > 1500)
        {
            ADD_FAILURE() << "step " << driver.m_next << " never finished";
            driver.m_next = driver.m_steps.size() + 1;
            PropSheet_PressButton(driver.Sheet(), PSBTN_CANCEL);
        }
        else if (driver.m_next < driver.m_steps.size() && driver.m_steps[driver.m_next]())
            ++driver.m_next;
        driver.m_busy = false;
    }

    static inline SheetDriver* s_driver = nullptr;
    TreePropSheet::CTreePropSheet* m_sheet = nullptr;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_ticks = 0;
    bool m_busy = false;
};

