#include "fadedialog.h"
#include "fixtures/appframe_dialog_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Applied
{
    HWND window;
    int alpha;
};
std::vector<Applied> g_applied;
HWND g_fading = nullptr;
constexpr UINT_PTR kCloseTimer = 77;

BOOL WINAPI RecordOpacity(HWND window, COLORREF key, BYTE alpha, DWORD flags)
{
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
    g_applied.push_back({window, alpha});
    // Opaque: the dialog closes a while later, long enough for twenty more ticks of the fade.
    if (alpha == 255)
        SetTimer(window, kCloseTimer, 200, [](HWND hwnd, UINT, UINT_PTR, DWORD) {
            KillTimer(hwnd, kCloseTimer);
            PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
        });
    return TRUE;
}

class CFadeProbe : public CFadeDialog
{
public:
    CFadeProbe() : CFadeDialog(IDD_TEST_DIALOG, nullptr) {}

    bool layered = false;
    bool shown = false;

protected:
    BOOL OnInitDialog() override
    {
        CFadeDialog::OnInitDialog();
        g_fading = m_hWnd;
        layered = GetWindowLongW(m_hWnd, GWL_EXSTYLE) & WS_EX_LAYERED;
        shown = IsWindowVisible(m_hWnd);
        return TRUE;
    }
};

}  // namespace

TEST(CFadeDialog, FadesInFromTransparentToOpaqueIn86StepsOfThree)
{
    CFadeProbe dialog;
    ASSERT_NE(g_pfnSetLayeredWindowAttributes, nullptr) << "the system has layered windows";
    g_pfnSetLayeredWindowAttributes = &RecordOpacity;
    dialog.DoModal();

    EXPECT_TRUE(dialog.layered) << "not layered before it was first shown";
    EXPECT_FALSE(dialog.shown) << "shown before the fade began";
    ASSERT_EQ(g_applied.size(), 86u) << "the fade went on after 255, or stopped before";
    for (size_t i = 0; i < g_applied.size(); ++i)
    {
        EXPECT_EQ(g_applied[i].alpha, static_cast<int>(3 * i));
        EXPECT_EQ(g_applied[i].window, g_fading);
    }
}

TEST(CFadeDialog, OpensWithoutFadingWhereTheSystemHasNoLayeredWindows)
{
    CFadeProbe dialog;
    g_pfnSetLayeredWindowAttributes = nullptr;
    SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        PostMessageW(g_fading, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.layered);
    EXPECT_TRUE(g_applied.empty());
}
