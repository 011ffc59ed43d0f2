#include "appframe.h"
#include "fixtures/appframe_dialog_ids.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT kAppCommand = 500;

// Records what reaches it; atInit runs at the end of OnInitDialog.
class CTestDialog : public CDialog
{
public:
    explicit CTestDialog(std::function<void(CTestDialog&)> atInit, UINT templateId = IDD_TEST_DIALOG)
        : CDialog(templateId), m_atInit(std::move(atInit))
    {
    }

    std::vector<std::string> seen;
    HWND created = nullptr;

    using CDialog::EndDialog;

protected:
    BOOL OnInitDialog() override
    {
        seen.push_back("init");
        CDialog::OnInitDialog();
        m_atInit(*this);
        return TRUE;
    }
    void OnOK() override
    {
        seen.push_back("ok");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        seen.push_back("cancel");
        CDialog::OnCancel();
    }

private:
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam)
    {
        seen.push_back("create");
        created = m_hWnd;
        return DefWindowProc(WM_CREATE, wParam, lParam);
    }

    std::function<void(CTestDialog&)> m_atInit;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_MESSAGE(WM_CREATE, &CTestDialog::OnCreate)
END_MESSAGE_MAP()

class CTestApp : public CWinApp
{
public:
    int appCommands = 0;
    void OnAppCommand() { ++appCommands; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(kAppCommand, &CTestApp::OnAppCommand)
END_MESSAGE_MAP()

void PostKey(CTestDialog& dialog, WPARAM vk) { PostMessageW(dialog.m_hWnd, WM_KEYDOWN, vk, 1); }

struct ModalCase
{
    const char* what;
    std::function<void(CTestDialog&)> atInit;
    INT_PTR result;
    std::vector<std::string> seen;
};

TEST(CDialog, ModalRunEndsAsTheDialogSays)
{
    const ModalCase cases[] = {
        {"Escape is the cancel command", [](CTestDialog& d) { PostKey(d, VK_ESCAPE); }, IDCANCEL,
         {"create", "init", "cancel"}},
        {"Enter is the default button", [](CTestDialog& d) { PostKey(d, VK_RETURN); }, IDOK,
         {"create", "init", "ok"}},
        {"a posted command", [](CTestDialog& d) { PostMessageW(d.m_hWnd, WM_COMMAND, IDCANCEL, 0); },
         IDCANCEL, {"create", "init", "cancel"}},
        {"ended before the loop starts", [](CTestDialog& d) { d.EndDialog(42); }, 42, {"create", "init"}},
    };
    for (const ModalCase& test : cases)
    {
        CTestDialog dialog(test.atInit);
        EXPECT_EQ(dialog.DoModal(), test.result) << test.what;
        EXPECT_EQ(dialog.seen, test.seen) << test.what;
        EXPECT_EQ(dialog.m_hWnd, nullptr) << test.what;
        EXPECT_FALSE(IsWindow(dialog.created)) << test.what;
    }
}

// Another program's command arrives as a sent message, handled within GetMessage: the run ends
// then, not at whatever message is posted next (a program at rest may post none for a minute).
TEST(CDialog, ACommandSentFromElsewhereEndsTheRunAtOnce)
{
    const HANDLE ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> rescued = false;
    std::thread sender;
    CTestDialog dialog([&](CTestDialog& d) {
        sender = std::thread([hwnd = d.m_hWnd, ended, &rescued] {
            Sleep(500);  // the dialog has shown and drawn itself, and waits
            SendMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
            if (WaitForSingleObject(ended, 10000) != WAIT_OBJECT_0)
            {
                rescued = true;
                PostMessageW(hwnd, WM_NULL, 0, 0);
            }
        });
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    SetEvent(ended);
    sender.join();
    EXPECT_FALSE(rescued);
    CloseHandle(ended);
}

TEST(CDialog, MissingTemplateFailsWithoutAWindow)
{
    CTestDialog dialog([](CTestDialog&) {}, IDD_MISSING);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(dialog.seen.empty());
}

TEST(CDialog, CommandsTheWindowLeavesGoToTheApplication)
{
    CTestApp app;
    CTestDialog dialog([](CTestDialog& d) {
        SendMessageW(d.m_hWnd, WM_COMMAND, kAppCommand, 0);
        d.EndDialog(IDOK);
    });
    app.m_pMainWnd = &dialog;
    dialog.DoModal();
    EXPECT_EQ(app.appCommands, 1);
}

TEST(CDialog, AMainWindowObjectThatGoesIsNoLongerTheMainWindow)
{
    CTestApp app;
    {
        CTestDialog dialog([](CTestDialog&) {});
        app.m_pMainWnd = &dialog;
    }
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
