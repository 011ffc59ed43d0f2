#pragma once
// A popup menu loaded from a menu resource whose items are drawn by the program, so that chosen
// commands carry a 16 x 16 picture beside their text. One colour of the pictures (white unless
// told otherwise) is drawn transparent; check marks and the dialog's underlined mnemonics are
// drawn as usual. The menu must outlive every popup it shows.
//
//   BCMenu menu;
//   menu.LoadMenu(IDR_TRAY_MENU);
//   menu.SetBitmapBackground(RGB(255, 255, 255));
//   menu.ModifyODMenu(nullptr, ID_EXIT, IDB_EXIT);
//   menu.TrackPopupMenu(menu.GetSubMenu(0), 0, x, y, ownerWindow);
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class BCMenu
{
public:
    BCMenu() = default;
    ~BCMenu();
    BCMenu(const BCMenu&) = delete;
    BCMenu& operator=(const BCMenu&) = delete;

    // Loads the menu resource of the program's module; every text item of its popups becomes
    // owner-drawn. FALSE when the resource is missing.
    BOOL LoadMenu(UINT resourceId);
    void SetBitmapBackground(COLORREF transparent) { m_transparent = transparent; }
    // Gives the item with this command id the bitmap resource; the text stays as loaded unless
    // text is given. FALSE when no item carries the command or the bitmap is missing.
    BOOL ModifyODMenu(const wchar_t* text, UINT commandId, UINT bitmapId);
    HMENU GetSubMenu(int position) const { return ::GetSubMenu(m_hMenu, position); }
    // TrackPopupMenu for one of this menu's popups; while it runs, the owner's measure, draw and
    // mnemonic messages for these items are answered here. The chosen command goes to the owner,
    // or with TPM_RETURNCMD is the result (0 for none).
    BOOL TrackPopupMenu(HMENU popup, UINT flags, int x, int y, HWND owner);
    BOOL DestroyMenu();

private:
    struct Item
    {
        std::wstring text;
        HBITMAP bitmap = nullptr;
    };

    void MakeOwnerDrawn(HMENU menu);
    Item* FindItem(HMENU menu, UINT commandId);
    static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    void Measure(MEASUREITEMSTRUCT& measure, HWND owner) const;
    void Draw(const DRAWITEMSTRUCT& draw) const;
    LRESULT MenuChar(wchar_t ch, HMENU menu) const;
    bool Owns(ULONG_PTR itemData) const;

    HMENU m_hMenu = nullptr;
    COLORREF m_transparent = RGB(255, 255, 255);
    std::vector<std::unique_ptr<Item>> m_items;
};
