#include "cmdtarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CBaseTarget : public CCmdTarget
{
public:
    std::string called;
    virtual void OnVirtual() { called = "base virtual"; }
    void OnBaseOnly() { called = "base only"; }
    void OnReplaced() { called = "base replaced"; }
    LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam)
    {
        called = "message";
        return static_cast<LRESULT>(wParam) + lParam;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(100, &CBaseTarget::OnVirtual)
    ON_COMMAND(101, &CBaseTarget::OnBaseOnly)
    ON_COMMAND(102, &CBaseTarget::OnReplaced)
    ON_MESSAGE(WM_APP, &CBaseTarget::OnAppMessage)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget
{
public:
    void OnVirtual() override { called = "derived virtual"; }
    void OnReplacement() { called = "derived replacement"; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(102, &CDerivedTarget::OnReplacement)
END_MESSAGE_MAP()

struct DispatchCase
{
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* called;   // null: no entry takes the message
    LRESULT result;
};

const LPARAM kControl = 0x1234;   // stands for the window of a control

const DispatchCase kCases[] = {
    {"a base entry reaches the override", WM_COMMAND, MAKEWPARAM(100, 0), 0, "derived virtual", 0},
    {"a base entry", WM_COMMAND, MAKEWPARAM(101, 0), 0, "base only", 0},
    {"the derived table comes first", WM_COMMAND, MAKEWPARAM(102, 0), 0, "derived replacement", 0},
    {"an accelerator is a command", WM_COMMAND, MAKEWPARAM(101, 1), 0, "base only", 0},
    {"a button click is a command", WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), kControl, "base only", 0},
    {"another control notification is not", WM_COMMAND, MAKEWPARAM(101, EN_CHANGE), kControl, nullptr, 0},
    {"an unknown command", WM_COMMAND, MAKEWPARAM(103, 0), 0, nullptr, 0},
    {"a message entry gets its parameters", WM_APP, 2, 3, "message", 5},
    {"an unknown message", WM_APP + 1, 0, 0, nullptr, 0},
};

TEST(MessageMap, DispatchWalksFromTheMostDerivedTable)
{
    for (const DispatchCase& test : kCases)
    {
        CDerivedTarget target;
        LRESULT result = -1;
        const bool handled = target.DispatchMessageMap(test.message, test.wParam, test.lParam, result);
        EXPECT_EQ(handled, test.called != nullptr) << test.what;
        EXPECT_EQ(target.called, test.called ? test.called : "") << test.what;
        if (handled)
        {
            EXPECT_EQ(result, test.result) << test.what;
        }
    }
}

}  // namespace
