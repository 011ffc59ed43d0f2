#include "fadedialog.h"

decltype(&::SetLayeredWindowAttributes) g_pfnSetLayeredWindowAttributes = nullptr;

BEGIN_MESSAGE_MAP(CFadeDialog, CDialog)
    ON_MESSAGE(WM_TIMER, &CFadeDialog::OnTimer)
END_MESSAGE_MAP()

CFadeDialog::CFadeDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    // Looked up at run time: older systems have no layered windows.
    if (const HMODULE user32 = GetModuleHandleW(L"user32.dll"))
        g_pfnSetLayeredWindowAttributes = reinterpret_cast<decltype(&::SetLayeredWindowAttributes)>(
            reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
}

BOOL CFadeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (g_pfnSetLayeredWindowAttributes)
    {
        SetWindowLongW(m_hWnd, GWL_EXSTYLE, GetWindowLongW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
        SetTimer(kFadeTimerId, kFadeTimerPeriodMs, nullptr);
    }
    return TRUE;
}

LRESULT CFadeDialog::OnTimer(WPARAM timerId, LPARAM lParam)
{
    if (!g_pfnSetLayeredWindowAttributes)
        KillTimer(m_hWnd, timerId);
    else
    {
        g_pfnSetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(m_nAlpha), LWA_ALPHA);
        if (m_nAlpha <= 255 - m_nAlphaStep)
            m_nAlpha += m_nAlphaStep;
        else
            KillTimer(m_hWnd, timerId);
    }
    return DefWindowProc(WM_TIMER, timerId, lParam);
}
