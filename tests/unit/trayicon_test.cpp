#include "trayicon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShellCall
{
    DWORD message;
    UINT id;
    UINT flags;
    UINT callbackMessage;
    HICON icon;
    std::wstring tip;
    HWND window;
};

std::vector<ShellCall> g_calls;
BOOL g_shellAnswer = TRUE;

BOOL WINAPI RecordShellCall(DWORD message, PNOTIFYICONDATAW record)
{
    EXPECT_EQ(record->cbSize, static_cast<DWORD>(NOTIFYICONDATAW_V1_SIZE));
    g_calls.push_back({message, record->uID, record->uFlags, record->uCallbackMessage, record->hIcon,
                       record->szTip, record->hWnd});
    return g_shellAnswer;
}

// Every test runs in a process of its own, so ids start at 1 in each.
class TrayIconTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_pfnShellNotifyIcon = &RecordShellCall;
        g_calls.clear();
        g_shellAnswer = TRUE;
    }
    void TearDown() override { g_pfnShellNotifyIcon = &::Shell_NotifyIconW; }
};

HICON NewIcon() { return CreateIcon(nullptr, 16, 16, 1, 1, std::vector<BYTE>(32, 0xFF).data(), std::vector<BYTE>(32, 0).data()); }
bool IconAlive(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return false;
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return true;
}

std::vector<std::pair<CTrayIcon*, UINT>> g_notified;
void Notified(CTrayIcon* icon, UINT message) { g_notified.emplace_back(icon, message); }

}  // namespace

TEST_F(TrayIconTest, IdsAreNeverReusedAndTheMapComesBack)
{
    {
        CTrayIcon first;
        EXPECT_EQ(first.Id(), 1u);
    }
    // The map went with the last icon; a new one creates it again and continues the sequence.
    CTrayIcon second;
    EXPECT_EQ(second.Id(), 2u);
    CTrayIcon third;
    EXPECT_EQ(third.Id(), 3u);
    second.m_pfnCallback = &Notified;
    SendMessageW(GetTrayIconWindow(), CTrayIcon::kCallbackMessage, 2, WM_RBUTTONUP);
    ASSERT_EQ(g_notified.size(), 1u);
    EXPECT_EQ(g_notified[0], std::make_pair(&second, static_cast<UINT>(WM_RBUTTONUP)));
    EXPECT_TRUE(g_calls.empty()) << "an icon that was never shown called the shell";
}

TEST_F(TrayIconTest, ShowingAndHidingCallTheShellOnlyOnChange)
{
    CTrayIcon icon;
    EXPECT_TRUE(icon.SetVisible(false));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(icon.SetVisible(true));
    EXPECT_TRUE(icon.SetVisible(true));
    ASSERT_EQ(g_calls.size(), 1u);
    const ShellCall& add = g_calls[0];
    EXPECT_EQ(add.message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(add.id, icon.Id());
    EXPECT_EQ(add.flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(add.callbackMessage, static_cast<UINT>(WM_USER + 100));
    EXPECT_EQ(add.icon, LoadIconW(nullptr, IDI_APPLICATION)) << "no icon set shows the application icon";
    EXPECT_EQ(add.tip, L"tray_icon");
    EXPECT_EQ(add.window, GetTrayIconWindow());
    ASSERT_NE(add.window, nullptr);

    g_shellAnswer = FALSE;
    EXPECT_FALSE(icon.SetVisible(false)) << "the shell's refusal is the result";
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(g_calls[1].flags, 0u);
    EXPECT_TRUE(icon.SetVisible(false));
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(TrayIconTest, TooltipsAreCutTo63UnitsAndKeepNonAsciiText)
{
    const std::string longName(70, 'k');
    const std::string accented = "Korvane \xC3\xA9\xE2\x82\xAC \xF0\x9F\x8E\xB9";   // é, €, and a pair of surrogates
    const std::wstring accentedWide = L"Korvane \u00E9\u20AC \U0001F3B9";
    struct Case
    {
        std::string name;
        std::wstring shown;
    } cases[] = {
        {longName, std::wstring(63, L'k')},
        {std::string(63, 'a'), std::wstring(63, L'a')},
        {std::string(62, 'b'), std::wstring(62, L'b')},
        {accented, accentedWide},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        CTrayIcon icon;
        icon.SetName(c.name.c_str());
        EXPECT_TRUE(g_calls.empty()) << "a hidden icon's name reached the shell";
        icon.SetVisible(true);
        icon.SetName(c.name.c_str());
        ASSERT_EQ(g_calls.size(), 2u);
        EXPECT_EQ(g_calls[0].tip, c.shown);
        EXPECT_EQ(g_calls[1].message, static_cast<DWORD>(NIM_MODIFY));
        EXPECT_EQ(g_calls[1].flags, static_cast<UINT>(NIF_TIP));
        EXPECT_EQ(g_calls[1].tip, c.shown);
    }
}

TEST_F(TrayIconTest, IconHandlesAreDestroyedOnlyWhenReplacedOnRequest)
{
    const HICON first = NewIcon(), second = NewIcon(), third = NewIcon();
    {
        CTrayIcon icon;
        icon.SetIcon(first, true);
        icon.SetIcon(first, true);
        EXPECT_TRUE(IconAlive(first)) << "setting the held handle again destroyed it";
        EXPECT_TRUE(g_calls.empty());

        icon.SetVisible(true);
        EXPECT_EQ(g_calls.back().icon, first);
        icon.SetIcon(second, true);
        EXPECT_FALSE(IconAlive(first));
        EXPECT_EQ(g_calls.back().message, static_cast<DWORD>(NIM_MODIFY));
        EXPECT_EQ(g_calls.back().flags, static_cast<UINT>(NIF_ICON));
        EXPECT_EQ(g_calls.back().icon, second);

        icon.SetIcon(third, false);
        EXPECT_TRUE(IconAlive(second));
        icon.SetIcon(nullptr, false);
        EXPECT_EQ(g_calls.back().icon, LoadIconW(nullptr, IDI_APPLICATION));
        icon.SetIcon(third, false);
    }
    EXPECT_TRUE(IconAlive(third)) << "the icon object destroyed the handle it held";
    EXPECT_EQ(g_calls.back().message, static_cast<DWORD>(NIM_DELETE)) << "a visible icon is removed at the end";
    DestroyIcon(second);
    DestroyIcon(third);
}

TEST_F(TrayIconTest, ANewTaskbarGetsTheWantedIconsBack)
{
    CTrayIcon shown, hidden, refused;
    shown.SetName("shown");
    shown.SetVisible(true);
    hidden.SetVisible(true);
    hidden.SetVisible(false);
    g_shellAnswer = FALSE;
    EXPECT_FALSE(refused.SetVisible(true)) << "no taskbar yet";
    g_shellAnswer = TRUE;
    shown.SetName("renamed");
    g_calls.clear();

    SendMessageW(GetTrayIconWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(g_calls[0].id, shown.Id());
    EXPECT_EQ(g_calls[0].tip, L"renamed");
    EXPECT_EQ(g_calls[1].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(g_calls[1].id, refused.Id());
}

TEST_F(TrayIconTest, MouseMessagesReachOnlyTheirOwnIconsCallback)
{
    CTrayIcon silent, listening;
    listening.m_pfnCallback = &Notified;
    const HWND window = GetTrayIconWindow();
    EXPECT_EQ(SendMessageW(window, CTrayIcon::kCallbackMessage, 99, WM_RBUTTONUP), 0);
    EXPECT_EQ(SendMessageW(window, CTrayIcon::kCallbackMessage, silent.Id(), WM_RBUTTONUP), 0);
    EXPECT_TRUE(g_notified.empty());
    EXPECT_EQ(SendMessageW(window, CTrayIcon::kCallbackMessage, listening.Id(), WM_LBUTTONDBLCLK), 0);
    ASSERT_EQ(g_notified.size(), 1u);
    EXPECT_EQ(g_notified[0], std::make_pair(&listening, static_cast<UINT>(WM_LBUTTONDBLCLK)));
}
