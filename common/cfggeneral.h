#pragma once
// The General options page: start with Windows and the (hidden) tray-icon choice. Korvane keeps the
// opacity it edits in g_nTransparent; the settings program, which changes no window, keeps it here.
// The settings program's build defines KORV_SETTINGS_PROGRAM.
//
// Still to come with the page's dialog (template 141): the base class CPropertyPage, the slider
// control m_sliderTransparent (1036, after m_bTrayIcon), the data exchange and the handlers.
class CCFGGeneral
{
public:
#ifdef KORV_SETTINGS_PROGRAM
    int m_nTransparent = 100;  // opacity percent of Korvane's window
#endif
    int m_bAutoStart = 1;  // a shortcut to Korvane lies in the user's Startup folder
    int m_bTrayIcon = 0;   // stored only; the tray icon is always shown
};
