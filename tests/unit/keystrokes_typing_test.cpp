// The real road of a key string: its events reach the foreground window of this process, and the
// click reaches the audio device.
#include "keystrokes.h"
#include "messagepump.h"
#include "settingsvalues.h"
#include "sound_support.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_keyMessages;
std::wstring g_typed;

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        g_keyMessages.push_back("down " + std::to_string(wParam));
        return 0;
    case WM_KEYUP:
        g_keyMessages.push_back("up " + std::to_string(wParam));
        return 0;
    case WM_CHAR:
        g_typed += static_cast<wchar_t>(wParam);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

class TypingTarget
{
public:
    TypingTarget()
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = TargetProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"KeystrokeTypingTarget";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"Typing target",
                                   WS_POPUP | WS_VISIBLE, 10, 10, 120, 80, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
    }
    ~TypingTarget() { DestroyWindow(m_window); }
    HWND Window() const { return m_window; }

private:
    HWND m_window;
};
}

TEST(SendKeyString, TypesIntoTheForegroundWindow)
{
    TypingTarget target;
    ASSERT_NE(target.Window(), nullptr);
    SetForegroundWindow(target.Window());
    SetFocus(target.Window());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == target.Window(); }, 3000));
    PumpUntil([] { return false; }, 100);
    g_keyMessages.clear();
    g_typed.clear();

    g_bEnableSounds = false;
    SendKeyString("16/1+65/0+16/2+66/0+323/1+323/2");

    const std::vector<std::string> expected = {"down 16", "down 65", "up 65", "up 16",
                                               "down 66", "up 66", "down 67", "up 67"};
    PumpUntil([&] { return g_keyMessages.size() >= expected.size(); }, 3000);
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(g_keyMessages, expected);
    EXPECT_EQ(g_typed, L"Abc");
}

TEST(SendKeyString, ClickReachesTheAudioDevice)
{
    const Bytes samples = Pattern(2 * CWaveBox::kBufferSize, 5);
    const int count = GetWaveBox()->Load(WriteScratchFile(L"click.wav", WavFile(samples)).c_str());
    ASSERT_GT(count, 0);
    g_bEnableSounds = true;
    g_nSoundIndex = count - 1;
    SendKeyString("");
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(samples) == 1; }));
}
