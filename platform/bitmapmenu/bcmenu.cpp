#include "bcmenu.h"

#include <commctrl.h>

#include <cwctype>

namespace {

constexpr int kPicture = 16;
constexpr int kGutter = kPicture + 8;   // the picture column at the left of every item
constexpr int kTextGap = 8;
constexpr int kMinHeight = kPicture + 6;
constexpr UINT_PTR kSubclassId = 0x4243;

// Holds a GDI object and selects it into a DC for its lifetime.
class Selection
{
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(m_dc, m_previous); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

struct GdiObject
{
    explicit GdiObject(HGDIOBJ object) : handle(object) {}
    ~GdiObject() { if (handle) DeleteObject(handle); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    HGDIOBJ handle;
};

HFONT NewMenuFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMenuFont);
}

// The mnemonic of a menu text: the character after a single "&".
wchar_t Mnemonic(const std::wstring& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == L'&')
        {
            if (text[i + 1] != L'&')
                return static_cast<wchar_t>(std::towlower(text[i + 1]));
            ++i;
        }
    return 0;
}

}  // namespace

BCMenu::~BCMenu() { DestroyMenu(); }

BOOL BCMenu::LoadMenu(UINT resourceId)
{
    DestroyMenu();
    m_hMenu = ::LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
    if (!m_hMenu)
        return FALSE;
    const int count = GetMenuItemCount(m_hMenu);
    for (int i = 0; i < count; ++i)
        if (const HMENU popup = ::GetSubMenu(m_hMenu, i))
            MakeOwnerDrawn(popup);
    return TRUE;
}

void BCMenu::MakeOwnerDrawn(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
    {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 255;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) || (info.fType & MFT_SEPARATOR))
            continue;
        auto item = std::make_unique<Item>();
        item->text = text;
        // The text stays with the item too, for readers of the menu such as screen readers.
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_STRING;
        info.fType |= MFT_OWNERDRAW;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(item.get());
        info.dwTypeData = text;
        SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        m_items.push_back(std::move(item));
        if (info.hSubMenu)
            MakeOwnerDrawn(info.hSubMenu);
    }
}

BCMenu::Item* BCMenu::FindItem(HMENU menu, UINT commandId)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
    {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        if (info.hSubMenu)
        {
            if (Item* found = FindItem(info.hSubMenu, commandId))
                return found;
        }
        else if (info.wID == commandId && Owns(info.dwItemData))
            return reinterpret_cast<Item*>(info.dwItemData);
    }
    return nullptr;
}

BOOL BCMenu::ModifyODMenu(const wchar_t* text, UINT commandId, UINT bitmapId)
{
    Item* item = m_hMenu ? FindItem(m_hMenu, commandId) : nullptr;
    if (!item)
        return FALSE;
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return FALSE;
    if (item->bitmap)
        DeleteObject(item->bitmap);
    item->bitmap = bitmap;
    if (text)
        item->text = text;
    return TRUE;
}

BOOL BCMenu::TrackPopupMenu(HMENU popup, UINT flags, int x, int y, HWND owner)
{
    const bool subclassed = SetWindowSubclass(owner, &OwnerProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    const BOOL shown = ::TrackPopupMenu(popup, flags, x, y, 0, owner, nullptr);
    if (subclassed)
        RemoveWindowSubclass(owner, &OwnerProc, kSubclassId);
    return shown;
}

BOOL BCMenu::DestroyMenu()
{
    const BOOL destroyed = m_hMenu && ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    for (const auto& item : m_items)
        if (item->bitmap)
            DeleteObject(item->bitmap);
    m_items.clear();
    return destroyed;
}

bool BCMenu::Owns(ULONG_PTR itemData) const
{
    for (const auto& item : m_items)
        if (reinterpret_cast<ULONG_PTR>(item.get()) == itemData)
            return true;
    return false;
}

LRESULT CALLBACK BCMenu::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    const BCMenu& menu = *reinterpret_cast<const BCMenu*>(self);
    switch (message)
    {
    case WM_MEASUREITEM:
    {
        auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure.CtlType == ODT_MENU && menu.Owns(measure.itemData))
        {
            menu.Measure(measure, hwnd);
            return TRUE;
        }
        break;
    }
    case WM_DRAWITEM:
    {
        const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (draw.CtlType == ODT_MENU && menu.Owns(draw.itemData))
        {
            menu.Draw(draw);
            return TRUE;
        }
        break;
    }
    case WM_MENUCHAR:
        if (const LRESULT found = menu.MenuChar(static_cast<wchar_t>(LOWORD(wParam)), reinterpret_cast<HMENU>(lParam)))
            return found;
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void BCMenu::Measure(MEASUREITEMSTRUCT& measure, HWND owner) const
{
    const Item& item = *reinterpret_cast<const Item*>(measure.itemData);
    const HDC dc = GetDC(owner);
    SIZE size{};
    {
        const GdiObject font(NewMenuFont());
        const Selection selected(dc, font.handle);
        RECT bounds{};
        DrawTextW(dc, item.text.c_str(), -1, &bounds, DT_SINGLELINE | DT_CALCRECT);
        size = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    }
    ReleaseDC(owner, dc);
    measure.itemWidth = kGutter + kTextGap + size.cx + kTextGap;
    measure.itemHeight = size.cy + 6 > kMinHeight ? size.cy + 6 : kMinHeight;
}

void BCMenu::Draw(const DRAWITEMSTRUCT& draw) const
{
    const Item& item = *reinterpret_cast<const Item*>(draw.itemData);
    const HDC dc = draw.hDC;
    const RECT& area = draw.rcItem;
    const bool selected = draw.itemState & ODS_SELECTED;
    const bool disabled = draw.itemState & (ODS_GRAYED | ODS_DISABLED);

    // The picture column in a lighter shade, the rest in the menu's colour; the selected item
    // is one framed, highlighted band across both.
    FillRect(dc, &area, GetSysColorBrush(COLOR_MENU));
    RECT gutter{area.left, area.top, area.left + kGutter, area.bottom};
    FillRect(dc, &gutter, GetSysColorBrush(COLOR_3DLIGHT));
    if (selected && !disabled)
    {
        FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
        FrameRect(dc, &area, GetSysColorBrush(COLOR_HOTLIGHT));
    }

    const int left = area.left + (kGutter - kPicture) / 2;
    const int top = area.top + (area.bottom - area.top - kPicture) / 2;
    RECT picture{left, top, left + kPicture, top + kPicture};
    if (item.bitmap)
    {
        const HDC source = CreateCompatibleDC(dc);
        {
            const Selection bitmap(source, item.bitmap);
            TransparentBlt(dc, left, top, kPicture, kPicture, source, 0, 0, kPicture, kPicture, m_transparent);
        }
        DeleteDC(source);
        if (draw.itemState & ODS_CHECKED)
            FrameRect(dc, &picture, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    else if (draw.itemState & ODS_CHECKED)
    {
        // The system's check-mark glyph, drawn in the text colour through a monochrome mask.
        const HDC maskDc = CreateCompatibleDC(dc);
        const GdiObject mask(CreateBitmap(kPicture, kPicture, 1, 1, nullptr));
        {
            const Selection selectedMask(maskDc, mask.handle);
            RECT glyph{0, 0, kPicture, kPicture};
            DrawFrameControl(maskDc, &glyph, DFC_MENU, DFCS_MENUCHECK);
            const GdiObject ink(CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT)));
            const Selection brush(dc, ink.handle);
            // Where the mask is black (the glyph), paint the brush; keep the rest.
            const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
            const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
            BitBlt(dc, left, top, kPicture, kPicture, maskDc, 0, 0, 0x00B8074A);   // (brush & ~src) | (dest & src)
            SetTextColor(dc, oldText);
            SetBkColor(dc, oldBack);
        }
        DeleteDC(maskDc);
    }

    RECT text{area.left + kGutter + kTextGap, area.top, area.right - kTextGap, area.bottom};
    const GdiObject font(NewMenuFont());
    const Selection selectedFont(dc, font.handle);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(
        dc, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    DrawTextW(dc, item.text.c_str(), -1, &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | ((draw.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0));
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

LRESULT BCMenu::MenuChar(wchar_t ch, HMENU menu) const
{
    const wchar_t wanted = static_cast<wchar_t>(std::towlower(ch));
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
    {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) && Owns(info.dwItemData) &&
            Mnemonic(reinterpret_cast<const Item*>(info.dwItemData)->text) == wanted)
            return MAKELRESULT(i, MNC_EXECUTE);
    }
    return 0;
}
