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

// Tray menu, its pictures and commands; the About box.
#define IDD_ABOUTBOX          100
#define IDB_ABOUT_PICTURE     136
#define IDR_TRAY_MENU         140
#define IDB_MENU_OPTION       147
#define IDB_MENU_HELP         148
#define IDB_MENU_ABOUT        151
#define IDB_MENU_SUPPORT      152
#define IDB_MENU_WEB_SITE     154
#define IDB_MENU_EXIT         156
#define IDB_MENU_UPDATES      157
#define IDB_MENU_REPORT       158
#define IDC_ABOUT_BUILD       1015
#define IDC_ABOUT_TITLE       1018
#define IDC_ABOUT_LINK        1039
#define ID_HELP_FILE          32772
#define ID_OPEN_WEB_SITE      32773
#define ID_REPORT_ERROR       32780
#define ID_CONTACT_SUPPORT    32781
#define ID_CHECK_FOR_UPDATES  32782
#define ID_ABOUT              32792
#define ID_OPTION             32793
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
