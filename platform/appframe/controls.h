#pragma once
// Common controls bound to a dialog's control with DDX_Control.
#include "wnd.h"

#include <commctrl.h>

// A trackbar.
class CSliderCtrl : public CWnd
{
public:
    void SetPageSize(int size) { SendMessageW(m_hWnd, TBM_SETPAGESIZE, 0, size); }
    void SetLineSize(int size) { SendMessageW(m_hWnd, TBM_SETLINESIZE, 0, size); }
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE)
    {
        SendMessageW(m_hWnd, TBM_SETRANGEMIN, FALSE, minPos);
        SendMessageW(m_hWnd, TBM_SETRANGEMAX, redraw, maxPos);
    }
    // Out-of-range positions go to the nearest end; the slider is redrawn.
    void SetPos(int pos) { SendMessageW(m_hWnd, TBM_SETPOS, TRUE, pos); }
    int GetPos() const { return static_cast<int>(SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)); }
};
