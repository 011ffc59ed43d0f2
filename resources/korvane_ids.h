#pragma once
// Resource and command ids of Korvane.

#define IDS_ABOUTBOX          101
#define IDD_KORVANE_DIALOG    102
#define IDR_MAINFRAME         128

// System-menu item that opens the About box.
#define IDM_ABOUTBOX          0x0010

// Commands of the main window.
#define ID_CLOSE              32784   // ends the program like Exit; no menu item carries it
#define ID_TURN_ON            32787   // turns the program off and on again
#define ID_EXIT               32789

// The option pages.
#include "pages_ids.h"

// The Theme options page.
#define IDD_CFG_THEME           145
#define IDC_SHOW_SECOND_HAND    1042
#define IDC_FONT_PREVIEW        1044
#define IDC_BACKGROUND_PICTURE  1045
#define IDC_BROWSE_BACKGROUND   1046
#define IDC_CHOOSE_FONT         1047
#define IDC_CHOOSE_CHAR_FONT    1048
#define IDC_CHAR_FONT_PREVIEW   1049
#define IDC_CLOCK_THEMES        1051
