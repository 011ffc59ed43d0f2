#pragma once
// The program's only top-level window: a modal dialog shown as a borderless, topmost tool
// window with no taskbar button. It lives for the whole run of the program. Everything it shows
// is composed off-screen and pushed as a per-pixel-alpha layered window: at rest the clock, after
// a touch of the centre the key ring, whose keys fire as the pointer slides out through them.
#include "appframe.h"
#include "keystrokes.h"
#include "korvane_config.h"
#include "layeredhelper.h"
#include "ringwindowpainter.h"
#include "topmostraiser.h"
#include "trayicon.h"
#include "treepropsheet.h"
#include "typingtarget.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string>

// The tray icon's callback: its right-button release shows the tray menu at the cursor.
void OnTrayNotify(CTrayIcon* icon, UINT mouseMessage);

class CKorvaneDlg : public CDialog, public CKorvaneSettings
{
public:
    CKorvaneDlg();
    // Saves the settings and lets go of what the window holds.
    ~CKorvaneDlg() override;

    // Chooses the centre picture for the keyboard's state and loads the clock theme's images.
    void LoadClockImages() override;

    // The window the keys go to, and that gets the foreground back after Korvane's own windows.
    const CTypingTarget& TypingTarget() const { return m_typingTarget; }

protected:
    // Takes the right-button drag (and the mouse moves and capture changes that belong to it)
    // before the message map sees anything.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    // Enter only hides the window; Escape and Exit release the modifiers and end the program.
    void OnOK() override;
    void OnCancel() override;

private:
    // The painter's only driver: every 50 ms while the pointer is polled, else set for the next
    // moment the clock changes.
    static constexpr UINT_PTR kPaintTimerId = 101;
    static constexpr UINT kPaintTimerPeriodMs = 50;
    static constexpr UINT_PTR kForegroundTimerId = 102;
    static constexpr UINT kForegroundTimerPeriodMs = 250;
    static constexpr int kRaisesAfterForegroundChange = 5;

    // Reads the work area and, the first time, moves the window to its start place and shows it;
    // moves it left and up (or right and down) just enough to lie in the work area, where it fits.
    void PlaceWindow();
    // Runs the options between a read and a write of the settings file, the keys made inactive.
    void ShowOptions();
    // One tick of the painter: a full redraw and push when the picture has changed, then the
    // pointer tracking, then the timer set for the next tick.
    void PaintLayered(int opacity);
    // What the window shows now.
    RingWindowScene SceneNow(int opacity, const SYSTEMTIME& localTime);
    // Hands the cursor to the pointer tracker and rebuilds the ring after a key has fired.
    void TrackPointerOnRing();
    void ScheduleNextPaint();
    // For changes the painter's scene does not show (images loaded anew) and for the ones it
    // would only see at its next tick: the next tick, within 50 ms, pushes its picture.
    void RepaintSoon();
    // Caps Lock turned off, Shift and Control let go where they are on or down, then the end.
    void ReleaseModifiersAndExit();
    // Watches the foreground: remembers the typing target, hands it the foreground when one of
    // Korvane's windows has gone, and after each change brings the ring back above the windows
    // drawn over it.
    static void CALLBACK OnForegroundTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

    CString SettingsFilePath() const { return m_strExeFolder + L"\\Config.xml"; }
    CString KeyFilePath() const { return m_strExeFolder + L"\\Keys.xml"; }

    LRESULT OnCreate(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryDragIcon(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    void OnTurnOn();
    void OnOption();
    void OpenHelpFile();
    void OnOpenWebSite();
    void OnContactSupport();
    void OnReportError();
    void OnCheckForUpdates();
    void OnAbout();

    CTrayIcon m_trayIcon;
    // The options: General, Theme, On-Screen Keyboard and Sounds in a tree, OK and Cancel only.
    TreePropSheet::CTreePropSheet m_sheetOptions{L"Preferences"};
    float m_fLastPointerX = 0;
    float m_fLastPointerY = 0;
    bool m_bKeysShown = false;
    CLayeredWindowHelperST m_layeredHelper;
    bool m_bPlaced = false;
    int m_nWorkAreaWidth = 0;
    int m_nCenterImageWidth = 0;
    HICON m_hIconApp = nullptr;
    bool m_bRightDragging = false;
    bool m_bClockPresent = true;
    CString m_strCenterImage;
    // The clock images; released when the window goes, while GDI+ still runs.
    std::unique_ptr<Gdiplus::Image> m_pCenterImage;
    std::unique_ptr<Gdiplus::Image> m_pHourHand;
    std::unique_ptr<Gdiplus::Image> m_pMinuteHand;
    std::unique_ptr<Gdiplus::Image> m_pSecondHand;
    std::unique_ptr<Gdiplus::Image> m_pSecondDot;
    std::unique_ptr<Gdiplus::Image> m_pHighlights;
    UINT m_nPaintDelayMs = kPaintTimerPeriodMs;  // the timer's period as last set
    bool m_bOptionsOpen = false;  // the options sheet runs; its pages change the opacity live
    CString m_strExeFolder;
    // The redraws' surface and key pictures; released with the images.
    CRingWindowPainter m_painter;
    // The foreground window as the last look found it, and whether it is one of Korvane's own.
    HWND m_hLastForeground = nullptr;
    bool m_bOwnWindowInFront = false;
    CTypingTarget m_typingTarget{GetCurrentProcessId()};
    CTopmostRaiser m_raiser;
    int m_nRaisesLeft = 0;
    // Caps Lock as the system has it, for the captions and the exit.
    CCapsLockWatch m_capsLock;

    DECLARE_MESSAGE_MAP()
};
