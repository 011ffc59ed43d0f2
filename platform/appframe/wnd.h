#pragma once
// A window handle with its message map. Every window of the layer runs through one window
// procedure (the thunk), which finds the object and calls its virtual WindowProc: the message
// map first, then the window's original procedure.
#include "cmdtarget.h"

class CDataExchange;
class CFont;

class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    // A window still open when its object goes is destroyed with it.
    ~CWnd() override;

    BOOL DestroyWindow();
    BOOL ShowWindow(int showCommand);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    // Change the style or the extended style; with flags, SetWindowPos applies them
    // (SWP_FRAMECHANGED...). FALSE when the style stays as it was.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void SetWindowText(const wchar_t* text);
    HMENU GetSystemMenu(BOOL revert) const;
    HICON SetIcon(HICON icon, BOOL bigIcon);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback);

    void SetDlgItemText(int id, const wchar_t* text);
    // The font the window draws its text in; the font must outlive that use.
    void SetFont(CFont* font, BOOL redraw = TRUE);

    // Takes over the control id of parent, as Attach does; the control is let go when it is destroyed.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Runs DoDataExchange: with TRUE from the controls into the members, validating; with FALSE
    // from the members into the controls. FALSE when a value failed (its message has been shown
    // and the focus is on its control).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The modal loop offers each message here before dispatching it; TRUE means handled.
    virtual BOOL PreTranslateMessage(MSG* msg);

    HWND m_hWnd = nullptr;

protected:
    // The window's controls and members, each bound by a DDX_ call; nothing by default.
    virtual void DoDataExchange(CDataExchange* pDX);

    // Sees every message of the window first.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own processing: the procedure it had before the object took it over.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Takes over a window: binds it to this object and routes its messages through the thunk.
    // Windows created by others (property pages) are attached from their dialog procedure.
    void Attach(HWND hwnd);

    // While it lives, the next window created on this thread is attached to its owner before
    // that window sees its first message, so even WM_NCCREATE and WM_CREATE reach the map.
    class CreationHook
    {
    public:
        explicit CreationHook(CWnd& owner);
        ~CreationHook();
        CreationHook(const CreationHook&) = delete;
        CreationHook& operator=(const CreationHook&) = delete;

    private:
        static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);
        HHOOK m_hook;
    };

private:
    // F1 (WM_HELP) in a top-level window: the help command goes to the program's main window,
    // whose commands reach the application. FALSE leaves the message to the system.
    BOOL OnHelpInfo();
    BOOL ModifyStyleBits(int which, DWORD remove, DWORD add, UINT flags);
    static LRESULT CALLBACK WindowProcThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    WNDPROC m_pfnSuper = nullptr;
};
