#pragma once
// Ids of the option pages that both programs show.

#define IDD_CFG_GENERAL           141
#define IDD_CFG_SOUNDS            142
#define IDD_CFG_OSK               144

#define IDC_SLIDER_KEYSIZE        1000   // On-Screen Keyboard
#define IDC_EDIT_SOUNDPATH        1000   // Sounds, hidden
#define IDC_BROWSE_SOUND          1001   // Sounds, hidden
#define IDC_PLAY_SOUND            1005
#define IDC_EDIT_TRANSPARENT      1014   // General: the opacity percentage
#define IDC_EDIT_SENSEEDGE        1014   // On-Screen Keyboard, hidden
#define IDC_EDIT_EDGECOUNT        1015
#define IDC_CHECK_AUTOSTART       1031
#define IDC_CHECK_ENABLESOUNDS    1032
#define IDC_CHECK_TRAYICON        1033   // hidden
#define IDC_SLIDER_TRANSPARENT    1036
#define IDC_COMBO_SOUNDS          1038
#define IDC_SPIN_SENSEEDGE        1041   // hidden
#define IDC_CHECK_SENSEEDGE       1042
#define IDC_EDIT_STARTANGLE       1043
