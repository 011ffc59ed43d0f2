#pragma once
// The program's only top-level window: a modal dialog shown as a borderless, topmost tool
// window with no taskbar button. It lives for the whole run of the program and is the home of
// the settings (the option pages and the settings element's name, CKorvaneSettings).
#include "appframe.h"
#include "korvane_config.h"

class CKorvaneDlg : public CDialog, public CKorvaneSettings
{
public:
    CKorvaneDlg();
    // Saves the settings and lets go of what the window holds.
    ~CKorvaneDlg() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Reads the work area and, the first time, moves the window to its start place and shows it.
    void PlaceWindow();
    // "Config.xml" beside the executable, as narrow text for the settings reader and writer.
    std::string ConfigPath() const;

    // The tray icon and the options sheet come first here.
    float m_fLastPointerX = 0;
    float m_fLastPointerY = 0;
    bool m_bKeysShown = false;
    // The layered-window helper comes here.
    bool m_bPlaced = false;
    int m_nWorkAreaWidth = 0;
    BLENDFUNCTION m_blend{};
    int m_nCenterImageWidth = 0;
    HICON m_hIconApp = nullptr;
    bool m_bRightDragging = false;
    bool m_bClockPresent = true;
    CString m_strCenterImage;
    // The clock images come here.
    int m_nRepaintCounter = 0;
    CString m_strExeFolder;

    DECLARE_MESSAGE_MAP()
};
