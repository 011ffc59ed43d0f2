#pragma once
// The General options page: start with Windows, the (hidden) tray-icon choice and the opacity.
// Korvane keeps the opacity in g_nTransparent, which its window follows while the slider moves;
// the settings program, which changes no window, keeps it here. The settings program's build
// defines KORV_SETTINGS_PROGRAM.
#include "appframe.h"
#include "settingdefaults.h"

class CCFGGeneral : public CPropertyPage
{
public:
    CCFGGeneral();

#ifdef KORV_SETTINGS_PROGRAM
    int m_nTransparent = kFirstStartTransparent;  // opacity percent of Korvane's window
#endif
    int m_bAutoStart = kFirstStartAutoStart;  // a shortcut to Korvane lies in the user's Startup folder
    int m_bTrayIcon = 0;   // stored only; the tray icon is always shown
    CSliderCtrl m_sliderTransparent;  // 1..10: tenths of full opacity

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The shortcut follows the box at once.
    void OnClickAutoStart();
    void OnReleasedCaptureTransparent(NMHDR* header, LRESULT* result);
    // Every repaint of the slider writes the opacity of its position.
    void OnCustomDrawTransparent(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
