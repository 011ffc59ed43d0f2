#pragma once
// The General options page: start with Windows and the (hidden) tray-icon choice. The opacity it
// edits lives in g_nTransparent in Korvane.
//
// Still to come with the page's dialog (template 141): the base class CPropertyPage, the slider
// control m_sliderTransparent (1036, after m_bTrayIcon), the data exchange and the handlers.
class CCFGGeneral
{
public:
    int m_bAutoStart = 1;  // a shortcut to Korvane lies in the user's Startup folder
    int m_bTrayIcon = 0;   // stored only; the tray icon is always shown
};
