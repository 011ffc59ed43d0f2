#include "treepropsheet.h"

#include "winapp.h"

#include <algorithm>

namespace TreePropSheet {

namespace {

// The sheet whose PropertySheetW call is running on this thread: its callback has no context.
thread_local CTreePropSheet* t_runningSheet = nullptr;

constexpr wchar_t kPathSeparator[] = L"::";

CString ItemText(HWND tree, HTREEITEM item)
{
    wchar_t text[256] = {};
    TVITEMW record{};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    record.pszText = text;
    record.cchTextMax = 256;
    TreeView_GetItem(tree, &record);
    return text;
}

LPARAM ItemPage(HWND tree, HTREEITEM item)
{
    TVITEMW record{};
    record.mask = TVIF_PARAM;
    record.hItem = item;
    TreeView_GetItem(tree, &record);
    return record.lParam;
}

// A new last child of parent, without a page until one is set.
HTREEITEM InsertTreeItem(HWND tree, HTREEITEM parent, const CString& text)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(text.GetString());
    insert.item.lParam = -1;
    insert.item.iImage = insert.item.iSelectedImage = I_IMAGENONE;
    return TreeView_InsertItem(tree, &insert);
}

RECT ChildRect(HWND parent, HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND CreateChild(HWND parent, DWORD exStyle, const wchar_t* className, DWORD style, const RECT& rect, int id)
{
    const HWND child = CreateWindowExW(exStyle, className, L"", WS_CHILD | style, rect.left, rect.top,
                                       rect.right - rect.left, rect.bottom - rect.top, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
    return child;
}

}  // namespace

CTreePropSheet::CTreePropSheet(const wchar_t* caption, int treeWidth)
    : m_strCaption(caption), m_nTreeWidth(treeWidth)
{
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
}

void CTreePropSheet::AddPage(CPropertyPage* page) { m_pages.push_back(page); }

void CTreePropSheet::SetActivePage(CPropertyPage* page)
{
    for (size_t index = 0; index < m_pages.size(); ++index)
        if (m_pages[index] == page)
            m_nActivePage = static_cast<int>(index);
}

void CTreePropSheet::SetEmptyPageText(const wchar_t* text) { m_strEmptyPageText = text; }

void CTreePropSheet::SetApplyHandler(std::function<bool()> apply) { m_fnApply = std::move(apply); }

bool CTreePropSheet::Apply(const CPropertyPage* page) const
{
    // The system asks every page that has a window, in their order, and stops at the first one
    // that refuses; the pages have all taken their values before the first is asked.
    const auto first =
        std::find_if(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_hWnd != nullptr; });
    return first == m_pages.end() || *first != page || !m_fnApply || m_fnApply();
}

BOOL CTreePropSheet::SetTreeViewMode(BOOL treeView, BOOL pageCaption, BOOL treeImages)
{
    if (m_hWnd)
        return FALSE;
    m_bTreeView = treeView;
    m_bPageCaption = pageCaption;
    m_bTreeImages = treeImages;
    return TRUE;
}

INT_PTR CTreePropSheet::DoModal()
{
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);

    std::vector<PROPSHEETPAGEW> records;
    for (const CPropertyPage* page : m_pages)
        records.push_back(page->m_psp);
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    // The program's main window owns the sheet, as it owns every dialog without a parent: the
    // sheet stays above it, also when the main window is topmost.
    const CWinApp* app = AfxGetApp();
    const CWnd* owner = app ? app->m_pMainWnd : nullptr;
    m_psh.hwndParent = owner && owner != this ? owner->m_hWnd : nullptr;
    m_psh.hInstance = GetModuleHandleW(nullptr);
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(records.size());
    m_psh.nStartPage = static_cast<UINT>(m_nActivePage);
    m_psh.ppsp = records.data();
    m_psh.pfnCallback = &SheetCallback;

    t_runningSheet = this;
    const INT_PTR result = PropertySheetW(&m_psh);
    t_runningSheet = nullptr;
    // The system answers a positive value for OK, 0 for Cancel and -1 for a sheet that failed.
    return result > 0 ? IDOK : IDCANCEL;
}

int CALLBACK CTreePropSheet::SheetCallback(HWND hwnd, UINT message, LPARAM)
{
    CTreePropSheet* sheet = t_runningSheet;
    if (message != PSCB_INITIALIZED || !sheet)
        return 0;
    sheet->Attach(hwnd);
    if (sheet->m_bTreeView)
    {
        sheet->MakeTreeLayout();
        sheet->FillTree();
        sheet->SyncWithCurrentPage();
    }
    return 0;
}

LRESULT CTreePropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hTree && message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->hwndFrom == m_hTree &&
        reinterpret_cast<const NMHDR*>(lParam)->code == TVN_SELCHANGINGW && !m_bSyncing)
        // TRUE keeps the selection where it is.
        return ShowTreeItem(reinterpret_cast<const NMTREEVIEWW*>(lParam)->itemNew.hItem) ? FALSE : TRUE;
    if (message == appframe::WM_PAGE_APPLY)
        return Apply(reinterpret_cast<const CPropertyPage*>(lParam)) ? 0 : 1;
    if (m_hTree && message == appframe::WM_PAGE_ACTIVATED)
    {
        SyncWithCurrentPage();
        return 0;
    }
    if (message == WM_NCDESTROY)
    {
        if (m_hImages)
            ImageList_Destroy(m_hImages);
        m_hImages = nullptr;
        m_hTree = m_hCaption = m_hEmptyPage = nullptr;
        m_pageItems.clear();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CTreePropSheet::MakeTreeLayout()
{
    const HWND tab = PropSheet_GetTabControl(m_hWnd);
    const RECT tabRect = ChildRect(m_hWnd, tab);
    const int margin = tabRect.left;
    const int shift = m_nTreeWidth + margin;

    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        const RECT rect = ChildRect(m_hWnd, child);
        SetWindowPos(child, nullptr, rect.left + shift, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Wider by the tree, about the same centre, and still inside the work area.
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const int width = window.right - window.left + shift;
    const LONG left = std::max<LONG>(monitor.rcWork.left, std::min<LONG>(window.left - shift / 2, monitor.rcWork.right - width));
    SetWindowPos(m_hWnd, nullptr, left, window.top, width, window.bottom - window.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(tab, SW_HIDE);

    const RECT treeRect{margin, tabRect.top, margin + m_nTreeWidth, tabRect.bottom};
    m_hTree = CreateChild(m_hWnd, WS_EX_CLIENTEDGE, WC_TREEVIEWW,
                          WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS |
                              TVS_SHOWSELALWAYS,
                          treeRect, kTreeId);
    // First in the tab order.
    SetWindowPos(m_hTree, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    const RECT page = PageRect();
    if (m_bPageCaption)
        m_hCaption = CreateChild(m_hWnd, 0, L"STATIC", WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE,
                                 RECT{page.left, tabRect.top, page.right, page.top}, -1);
    m_hEmptyPage = CreateChild(m_hWnd, 0, L"STATIC", SS_CENTER, page, -1);
}

void CTreePropSheet::FillTree()
{
    if (m_bTreeImages)
    {
        m_hImages = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                     ILC_COLOR32 | ILC_MASK, static_cast<int>(m_pages.size()), 0);
        TreeView_SetImageList(m_hTree, m_hImages, TVSIL_NORMAL);
    }
    const HWND tab = PropSheet_GetTabControl(m_hWnd);
    for (size_t index = 0; index < m_pages.size(); ++index)
    {
        wchar_t caption[256] = {};
        TCITEMW tabItem{};
        tabItem.mask = TCIF_TEXT;
        tabItem.pszText = caption;
        tabItem.cchTextMax = 256;
        TabCtrl_GetItem(tab, static_cast<int>(index), &tabItem);

        int image = I_IMAGENONE;
        const PROPSHEETPAGEW& record = m_pages[index]->m_psp;
        if (m_hImages && (record.dwFlags & PSP_USEHICON) && record.hIcon)
            image = ImageList_AddIcon(m_hImages, record.hIcon);

        // Walk "A::B::C" down from the root, making the items that are missing. Parents are
        // shared; the page's own item is new unless a parent of that name still lacks a page.
        std::vector<CString> names;
        CString rest = caption;
        for (int separator; (separator = rest.Find(kPathSeparator)) >= 0; rest = rest.Mid(separator + 2))
            names.push_back(rest.Left(separator));
        names.push_back(rest);
        HTREEITEM item = TVI_ROOT;
        for (size_t depth = 0; depth < names.size(); ++depth)
        {
            const bool own = depth + 1 == names.size();
            HTREEITEM child = item == TVI_ROOT ? TreeView_GetRoot(m_hTree) : TreeView_GetChild(m_hTree, item);
            while (child && !(ItemText(m_hTree, child) == names[depth] && (!own || ItemPage(m_hTree, child) < 0)))
                child = TreeView_GetNextSibling(m_hTree, child);
            item = child ? child : InsertTreeItem(m_hTree, item, names[depth]);
        }
        TVITEMW leaf{};
        leaf.mask = TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        leaf.hItem = item;
        leaf.lParam = static_cast<LPARAM>(index);
        leaf.iImage = leaf.iSelectedImage = image;
        TreeView_SetItem(m_hTree, &leaf);
        m_pageItems.push_back(item);
    }
    for (const HTREEITEM item : m_pageItems)
        for (HTREEITEM parent = TreeView_GetParent(m_hTree, item); parent; parent = TreeView_GetParent(m_hTree, parent))
            TreeView_Expand(m_hTree, parent, TVE_EXPAND);
}

RECT CTreePropSheet::PageRect() const
{
    const HWND tab = PropSheet_GetTabControl(m_hWnd);
    RECT rect{};
    GetWindowRect(tab, &rect);
    TabCtrl_AdjustRect(tab, FALSE, &rect);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

BOOL CTreePropSheet::ShowTreeItem(HTREEITEM item)
{
    const LPARAM page = ItemPage(m_hTree, item);
    const HWND current = PropSheet_GetCurrentPageHwnd(m_hWnd);
    if (page < 0)
    {
        CString text;
        text.Format(m_strEmptyPageText, ItemText(m_hTree, item).GetString());
        ::SetWindowTextW(m_hEmptyPage, text);
        ::ShowWindow(current, SW_HIDE);
        ::ShowWindow(m_hEmptyPage, SW_SHOW);
        if (m_hCaption)
            ::SetWindowTextW(m_hCaption, ItemText(m_hTree, item));
        return TRUE;
    }
    if (!PropSheet_SetCurSel(m_hWnd, nullptr, static_cast<int>(page)))
        return FALSE;
    ::ShowWindow(m_hEmptyPage, SW_HIDE);
    ::ShowWindow(PropSheet_GetCurrentPageHwnd(m_hWnd), SW_SHOW);
    return TRUE;
}

void CTreePropSheet::SyncWithCurrentPage()
{
    const int index = CurrentPageIndex();
    if (index < 0 || index >= static_cast<int>(m_pageItems.size()))
        return;
    const RECT rect = PageRect();
    SetWindowPos(PropSheet_GetCurrentPageHwnd(m_hWnd), nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const HTREEITEM item = m_pageItems[static_cast<size_t>(index)];
    if (m_hCaption)
        ::SetWindowTextW(m_hCaption, ItemText(m_hTree, item));
    m_bSyncing = true;
    TreeView_SelectItem(m_hTree, item);
    m_bSyncing = false;
}

int CTreePropSheet::CurrentPageIndex() const { return TabCtrl_GetCurSel(PropSheet_GetTabControl(m_hWnd)); }

}  // namespace TreePropSheet
