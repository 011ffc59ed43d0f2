#pragma once
// One icon in the notification area. All icons of the process share one hidden window, which
// receives the shell's notifications and hands each icon's mouse messages to its callback, and
// which puts the visible icons back when the taskbar is re-created (Explorer restarted).
#include <windows.h>
#include <shellapi.h>

#include <string>

class CTrayIcon
{
public:
    using Callback = void (*)(CTrayIcon* icon, UINT mouseMessage);

    // The shell's notification for the icons' mouse messages: wParam the id, lParam the message.
    static constexpr UINT kCallbackMessage = WM_USER + 100;

    // Takes the next id; the icon starts hidden and the shell is not called.
    CTrayIcon();
    // Removes a visible icon; the icon handle is not destroyed.
    ~CTrayIcon();
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // The tooltip, UTF-8; the shell shows at most its first 63 UTF-16 units.
    void SetName(const char* name);
    // Adds or removes the icon; true when the shell took the change or nothing had to change.
    // A refused icon still counts as wanted and comes back with the taskbar.
    bool SetVisible(bool visible);
    // A null icon shows the system's application icon. The object never destroys the handle it
    // holds at the end; destroyPrevious destroys the one it replaces.
    void SetIcon(HICON icon, bool destroyPrevious);
    void OnMessage(UINT mouseMessage);

    UINT Id() const { return m_nId; }

    Callback m_pfnCallback = nullptr;

private:
    friend LRESULT CALLBACK TrayIconWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool AddIcon();
    bool RemoveIcon();
    NOTIFYICONDATAW Record(UINT flags) const;
    void CopyTooltip(NOTIFYICONDATAW& record) const;

    UINT m_nId;
    std::string m_strName = "tray_icon";
    bool m_bVisible = false;
    HICON m_hIcon = nullptr;
};

// The hidden window of the icons, created on first use; null when it cannot be made.
HWND GetTrayIconWindow();
LRESULT CALLBACK TrayIconWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The shell call of every icon operation; tests point it elsewhere to see the records.
extern decltype(&::Shell_NotifyIconW) g_pfnShellNotifyIcon;
