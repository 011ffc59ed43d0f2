// The window the keys and the foreground go back to: the last one in front that is neither the
// shell's nor the program's own. Real windows of the classes the shell uses, made here.
#include "typingtarget.h"

#include "messagepump.h"

#include <gtest/gtest.h>

namespace {

// A top-level window of a class of the given name, registered for it.
class ClassWindow
{
public:
    explicit ClassWindow(const wchar_t* className, DWORD style = WS_POPUP) : m_className(className)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        m_hWnd = CreateWindowExW(0, className, L"", style, 100, 100, 200, 100, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
    }
    ~ClassWindow()
    {
        Destroy();
        UnregisterClassW(m_className, GetModuleHandleW(nullptr));
    }
    ClassWindow(const ClassWindow&) = delete;
    ClassWindow& operator=(const ClassWindow&) = delete;

    HWND get() const { return m_hWnd; }
    void Destroy()
    {
        if (m_hWnd)
            DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    }

private:
    const wchar_t* m_className;
    HWND m_hWnd = nullptr;
};

// No process has the id 0, so the test's windows stand for another program's.
constexpr DWORD kOwnProcessElsewhere = 0;
// A foreground change under a busy X server can take a while; only a failure waits this long.
constexpr DWORD kPatienceMs = 20000;

}  // namespace

TEST(TypingTarget, TheShellsWindowsAreSkipped)
{
    for (const wchar_t* shellClass :
         {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd", L"NotifyIconOverflowWindow", L"Progman", L"WorkerW"})
    {
        CTypingTarget target(kOwnProcessElsewhere);
        const ClassWindow program(L"KorvTestProgram");
        ASSERT_NE(program.get(), nullptr);
        target.Notice(program.get());
        const ClassWindow shell(shellClass);
        ASSERT_NE(shell.get(), nullptr) << shellClass;
        target.Notice(shell.get());
        EXPECT_EQ(target.Window(), program.get()) << shellClass;
    }
}

TEST(TypingTarget, AProgramsWindowIsChosenWhateverItsClassBeginsWith)
{
    CTypingTarget target(kOwnProcessElsewhere);
    const ClassWindow program(L"Shell_TrayWndOfAnotherProgram");
    target.Notice(program.get());
    EXPECT_EQ(target.Window(), program.get());
}

TEST(TypingTarget, TheDesktopWindowIsSkipped)
{
    CTypingTarget target(kOwnProcessElsewhere);
    target.Notice(GetDesktopWindow());
    EXPECT_EQ(target.Window(), nullptr);
}

TEST(TypingTarget, TheProgramsOwnWindowsAndNoWindowAreSkipped)
{
    CTypingTarget target(GetCurrentProcessId());
    const ClassWindow own(L"KorvTestProgram");
    target.Notice(own.get());
    target.Notice(nullptr);
    EXPECT_EQ(target.Window(), nullptr);
}

TEST(TypingTarget, TheTargetTakesTheForegroundBackUnlessItHasGone)
{
    CTypingTarget target(kOwnProcessElsewhere);
    ClassWindow program(L"KorvTestProgram", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const ClassWindow other(L"KorvTestOther", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    target.Notice(program.get());
    ASSERT_EQ(target.Window(), program.get());
    SetForegroundWindow(other.get());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.get(); }, kPatienceMs));

    target.TakeForeground();
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == program.get(); }, kPatienceMs));

    SetForegroundWindow(other.get());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other.get(); }, kPatienceMs));
    program.Destroy();
    target.TakeForeground();
    EXPECT_EQ(GetForegroundWindow(), other.get());
}
