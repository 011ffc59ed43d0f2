#pragma once
// A dialog that fades in from fully transparent to opaque once it has opened.
#include "appframe.h"

// SetLayeredWindowAttributes of the system, or null where the system lacks it.
extern decltype(&::SetLayeredWindowAttributes) g_pfnSetLayeredWindowAttributes;

class CFadeDialog : public CDialog
{
public:
    CFadeDialog(UINT templateId, CWnd* parent);

protected:
    // Layers the window before it is first shown and starts the fade; without layered windows
    // the dialog simply opens.
    BOOL OnInitDialog() override;
    // One step of the fade: the opacity now, then the next one, until 255 has been applied.
    LRESULT OnTimer(WPARAM timerId, LPARAM lParam);

    int m_nAlpha = 0;       // the opacity the next tick applies
    int m_nAlphaStep = 3;   // 0, 3, ..., 255: 86 ticks

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kFadeTimerId = 1;
    static constexpr UINT kFadeTimerPeriodMs = 10;
};
