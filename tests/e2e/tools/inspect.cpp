// Reads and pokes window facts for the end-to-end tests; run it on the desktop it inspects
// (desktop_run.exe). Answers are JSON on standard output; the exit code is 0 unless the
// command failed.
//
//   inspect.exe windows [PID]              top-level windows, of one process or all
//   inspect.exe window PID TITLE           the hwnd of that process's top-level window of that title
//   inspect.exe sysmenu HWND               system-menu items of a window (through inspect_hook.dll)
//   inspect.exe mutex NAME                 whether a mutex of that name exists
//   inspect.exe workarea                   the desktop's work area
//   inspect.exe send HWND MSG WPARAM LPARAM   SendMessage (5 s at most); prints the result
//   inspect.exe post HWND MSG WPARAM LPARAM   PostMessage
//   inspect.exe cursor                     the cursor position
//   inspect.exe keys VK...                 presses and releases each virtual key (keybd_event),
//                                          for the window that has the foreground
//   inspect.exe kill PID                   ends a process
//   inspect.exe foreground [HWND]          the foreground window; with HWND, first brings it there
//   inspect.exe keydown VK                 whether the key is down for the system (GetAsyncKeyState)
//   inspect.exe popupmenu HWND             items of an open popup menu window (through inspect_hook.dll)
//   inspect.exe tooltips HWND              texts and screen rectangles of the tooltips serving a window
//                                          (through inspect_hook.dll)
//   inspect.exe children HWND              child windows of a window, all levels
//   inspect.exe opacity HWND               a layered window's opacity, or null
//   inspect.exe control HWND ID            the hwnd of the window's descendant with that control id
//   inspect.exe text HWND                  a window's text (WM_GETTEXT)
//   inspect.exe settext HWND TEXT          sets a window's text (WM_SETTEXT)
//   inspect.exe click HWND                 clicks a button (posted: a click may open a modal window)
//   inspect.exe items HWND                 a combo box's entries and the selected one
//   inspect.exe select HWND INDEX          selects a combo box entry and tells its parent, as the
//                                          user's choice does (CBN_SELCHANGE)
//   inspect.exe treeselect HWND INDEX      selects the INDEXth visible item of a tree view (posted)
//   inspect.exe visible HWND               whether a window is visible (IsWindowVisible)
//   inspect.exe files PATTERN              the names a file search finds, in its order, without
//                                          "." and "..": [{"name", "folder"}]
//   inspect.exe capture HWND               the window that holds the mouse capture in the thread
//                                          of HWND, or 0
//   inspect.exe move HWND X Y              moves a window's top-left corner there, as a user's drag
//                                          does (no activation, no change of size or z-order)
//   inspect.exe hold WIDTH HEIGHT          holds the desktop open: prints "READY" once it is
//                                          WIDTH x HEIGHT and has its shell's tray window, then
//                                          waits until it is ended
//
// Numbers may be decimal or 0x hexadecimal; HWND values are printed and taken as numbers.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

unsigned long long Number(const wchar_t* text) { return wcstoull(text, nullptr, 0); }
HWND Window(const wchar_t* text) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(Number(text))); }

std::string Json(const std::wstring& text)
{
    std::string out = "\"";
    for (const wchar_t ch : text)
    {
        if (ch == L'"' || ch == L'\\')
            out += '\\', out += static_cast<char>(ch);
        else if (ch < 0x20 || ch > 0x7E)
        {
            char escaped[8];
            snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(ch));
            out += escaped;
        }
        else
            out += static_cast<char>(ch);
    }
    return out + "\"";
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    auto* windows = reinterpret_cast<std::vector<HWND>*>(lParam);
    windows->push_back(hwnd);
    return TRUE;
}

// Prints windows as a JSON array: hwnd, pid, control id, title, class, style, exstyle, rect,
// visible; only those of one process when pidFilter is set.
int PrintWindows(const std::vector<HWND>& windows, DWORD pidFilter)
{
    printf("[");
    bool first = true;
    for (const HWND hwnd : windows)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        if (pidFilter && pid != pidFilter)
            continue;
        wchar_t title[512] = {}, className[256] = {};
        GetWindowTextW(hwnd, title, 512);
        GetClassNameW(hwnd, className, 256);
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        printf("%s{\"hwnd\": %llu, \"pid\": %lu, \"id\": %d, \"title\": %s, \"class\": %s, \"style\": %lu, "
               "\"exstyle\": %lu, \"rect\": [%ld, %ld, %ld, %ld], \"visible\": %s}",
               first ? "" : ",\n ", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)), pid,
               GetDlgCtrlID(hwnd), Json(title).c_str(), Json(className).c_str(),
               static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)),
               static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_EXSTYLE)),
               rect.left, rect.top, rect.right, rect.bottom, IsWindowVisible(hwnd) ? "true" : "false");
        first = false;
    }
    printf("]\n");
    return 0;
}

int ListWindows(DWORD pidFilter)
{
    std::vector<HWND> windows;
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return PrintWindows(windows, pidFilter);
}

struct TitleSearch
{
    DWORD pid;
    const wchar_t* title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<TitleSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t title[512] = {};
    GetWindowTextW(hwnd, title, 512);
    if (pid != search->pid || wcscmp(title, search->title) != 0)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

int FindWindowOf(DWORD pid, const wchar_t* title)
{
    TitleSearch search{pid, title};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return fprintf(stderr, "inspect: no such window\n"), 1;
    printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(search.found)));
    return 0;
}

struct HookReply
{
    bool received = false;
    bool found = false;
    std::wstring lines;
};

LRESULT CALLBACK ReplyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
    {
        auto* reply = reinterpret_cast<HookReply*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        reply->received = true;
        reply->found = data->dwData != 0;
        reply->lines.assign(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Loads inspect_hook.dll into the thread of target, posts the registered query message to target
// (wParam: a reply window of ours) and waits for the hook's WM_COPYDATA answer.
bool AskInsideProcess(HWND target, const wchar_t* query, HookReply& reply)
{
    DWORD pid = 0;
    const DWORD thread = GetWindowThreadProcessId(target, &pid);
    if (!thread)
        return fprintf(stderr, "inspect: no such window\n"), false;

    wchar_t hookPath[MAX_PATH];
    GetModuleFileNameW(nullptr, hookPath, MAX_PATH);
    wcscpy(wcsrchr(hookPath, L'\\') + 1, L"inspect_hook.dll");
    const HMODULE hookModule = LoadLibraryW(hookPath);
    const auto hookProc = hookModule ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hookModule, "GetMessageHook"))) : nullptr;
    if (!hookProc)
        return fprintf(stderr, "inspect: inspect_hook.dll not loaded\n"), false;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &ReplyProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KorvBenchInspectReply";
    RegisterClassW(&windowClass);
    const HWND replyWindow = CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(replyWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&reply));

    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, hookProc, hookModule, thread);
    if (!hook)
        return fprintf(stderr, "inspect: hook failed (%lu)\n", GetLastError()), false;
    PostMessageW(target, RegisterWindowMessageW(query), reinterpret_cast<WPARAM>(replyWindow), 0);
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (!reply.received && GetTickCount64() < deadline)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    UnhookWindowsHookEx(hook);
    if (!reply.received)
        return fprintf(stderr, "inspect: no answer from the window\n"), false;
    return true;
}

// The tab-separated fields of each line of a hook's answer.
std::vector<std::vector<std::wstring>> ReplyFields(const std::wstring& lines)
{
    std::vector<std::vector<std::wstring>> rows;
    size_t start = 0;
    for (size_t end; (end = lines.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    {
        std::vector<std::wstring> fields;
        const std::wstring line = lines.substr(start, end - start);
        size_t from = 0;
        for (size_t tab; (tab = line.find(L'\t', from)) != std::wstring::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        rows.push_back(fields);
    }
    return rows;
}

// Asks the hook inside target's process and prints its answer as a JSON array, one object a
// line of the answer; "null" when the hook found nothing to read.
int PrintAnswer(HWND target, const wchar_t* query, void (*printObject)(const std::vector<std::wstring>& fields))
{
    HookReply reply;
    if (!AskInsideProcess(target, query, reply))
        return fprintf(stderr, "inspect: no answer from inside the process\n"), 1;
    if (!reply.found)
        return printf("null\n"), 0;
    printf("[");
    bool first = true;
    for (const auto& fields : ReplyFields(reply.lines))
    {
        printf(first ? "" : ",\n ");
        printObject(fields);
        first = false;
    }
    printf("]\n");
    return 0;
}

int SystemMenu(HWND target)
{
    return PrintAnswer(target, L"KorvBenchSystemMenu", [](const std::vector<std::wstring>& f) {
        printf("{\"id\": %ls, \"type\": %ls, \"text\": %s}", f[0].c_str(), f[1].c_str(), Json(f[2]).c_str());
    });
}

// The items of an open popup menu (a window of class "#32768"), read inside its process.
int PopupMenu(HWND popup)
{
    return PrintAnswer(popup, L"KorvBenchPopupMenu", [](const std::vector<std::wstring>& f) {
        printf("{\"id\": %ls, \"type\": %ls, \"state\": %ls, \"submenu\": %ls, \"data\": %ls, \"rect\": [%ls], "
               "\"text\": %s}",
               f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str(), Json(f[6]).c_str());
    });
}

// The tools of the tooltip controls that serve a window (the shell's tray window serves one per
// icon), read inside its process: their texts and screen rectangles.
int Tooltips(HWND window)
{
    return PrintAnswer(window, L"KorvBenchTooltip", [](const std::vector<std::wstring>& f) {
        printf("{\"text\": %s, \"rect\": [%ls]}", Json(f[0]).c_str(), f[1].c_str());
    });
}

// The child windows of a window, all levels, described as top-level windows are.
int Children(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(parent, &CollectWindow, reinterpret_cast<LPARAM>(&children));
    return PrintWindows(children, 0);
}

// The opacity of a layered window, or null when it has none set.
int Opacity(HWND window)
{
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) ||
        !GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA))
        return printf("null\n"), 0;
    printf("%u\n", alpha);
    return 0;
}

int MutexExists(const wchar_t* name)
{
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name);
    printf(mutex ? "true\n" : "false\n");
    if (mutex)
        CloseHandle(mutex);
    return 0;
}

int WorkArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    printf("[%ld, %ld, %ld, %ld]\n", area.left, area.top, area.right, area.bottom);
    return 0;
}

int Cursor()
{
    POINT point{};
    if (!GetCursorPos(&point))
        return fprintf(stderr, "inspect: no cursor position\n"), 1;
    printf("[%ld, %ld]\n", point.x, point.y);
    return 0;
}

int Keys(int count, wchar_t** keys)
{
    for (int i = 0; i < count; ++i)
    {
        const BYTE vk = static_cast<BYTE>(Number(keys[i]));
        keybd_event(vk, 0, 0, 0);
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    }
    return 0;
}

int Kill(DWORD pid)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!process)
        return fprintf(stderr, "inspect: no process %lu\n", pid), 1;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    return 0;
}

int Foreground(HWND window)
{
    if (window)
        SetForegroundWindow(window);
    printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetForegroundWindow())));
    return 0;
}

int KeyDown(int vk)
{
    printf((GetAsyncKeyState(vk) & 0x8000) ? "true\n" : "false\n");
    return 0;
}

struct ControlSearch
{
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK MatchControl(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ControlSearch*>(lParam);
    if (GetDlgCtrlID(hwnd) != search->id)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

int FindControl(HWND window, int id)
{
    ControlSearch search{id};
    EnumChildWindows(window, &MatchControl, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return fprintf(stderr, "inspect: no control %d\n", id), 1;
    printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(search.found)));
    return 0;
}

// Every failure says why, so that a failure without a word is the inspector's own death.
int Posted(BOOL posted)
{
    if (posted)
        return 0;
    return fprintf(stderr, "inspect: not posted (error %lu)\n", GetLastError()), 1;
}

// SendMessage with a limit, so that a window that hangs fails the command instead.
bool SendLimited(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result)
{
    return SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, 5000, &result) != 0;
}

int Text(HWND window)
{
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    if (!SendLimited(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), length))
        return fprintf(stderr, "inspect: no answer\n"), 1;
    printf("%s\n", Json(text).c_str());
    return 0;
}

int SetText(HWND window, const wchar_t* text)
{
    DWORD_PTR result = 0;
    if (SendLimited(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), result) && result)
        return 0;
    return fprintf(stderr, "inspect: text not set\n"), 1;
}

int Click(HWND button)
{
    if (PostMessageW(button, BM_CLICK, 0, 0))
        return 0;
    return fprintf(stderr, "inspect: no click posted (error %lu)\n", GetLastError()), 1;
}

int ComboItems(HWND combo)
{
    DWORD_PTR count = 0, selected = 0;
    if (!SendLimited(combo, CB_GETCOUNT, 0, 0, count) || !SendLimited(combo, CB_GETCURSEL, 0, 0, selected))
        return fprintf(stderr, "inspect: no answer\n"), 1;
    printf("{\"items\": [");
    for (DWORD_PTR index = 0; index < count; ++index)
    {
        wchar_t text[512] = {};
        DWORD_PTR length = 0;
        SendLimited(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text), length);
        printf("%s%s", index ? ", " : "", Json(text).c_str());
    }
    printf("], \"selected\": %d}\n", static_cast<int>(static_cast<LRESULT>(selected)));
    return 0;
}

int SelectComboItem(HWND combo, int index)
{
    DWORD_PTR result = 0;
    if (!SendLimited(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0, result))
        return fprintf(stderr, "inspect: no answer\n"), 1;
    const WPARAM notification = MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE);
    return Posted(PostMessageW(GetParent(combo), WM_COMMAND, notification, reinterpret_cast<LPARAM>(combo)));
}

// The item handles are the tree's own values, passed back as they came.
int SelectTreeItem(HWND tree, int index)
{
    DWORD_PTR item = 0;
    SendLimited(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0, item);
    for (int i = 0; i < index && item; ++i)
        SendLimited(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, static_cast<LPARAM>(item), item);
    if (!item)
        return fprintf(stderr, "inspect: no tree item %d\n", index), 1;
    return Posted(PostMessageW(tree, TVM_SELECTITEM, TVGN_CARET, static_cast<LPARAM>(item)));
}

int Visible(HWND window)
{
    if (!IsWindow(window))
        return fprintf(stderr, "inspect: no such window\n"), 1;
    printf(IsWindowVisible(window) ? "true\n" : "false\n");
    return 0;
}

int Files(const wchar_t* pattern)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(pattern, &found);
    printf("[");
    bool first = true;
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found))
    {
        if (!wcscmp(found.cFileName, L".") || !wcscmp(found.cFileName, L".."))
            continue;
        printf("%s{\"name\": %s, \"folder\": %s}", first ? "" : ", ", Json(found.cFileName).c_str(),
               found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? "true" : "false");
        first = false;
    }
    printf("]\n");
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    return 0;
}

int Capture(HWND window)
{
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!thread || !GetGUIThreadInfo(thread, &info))
        return fprintf(stderr, "inspect: no such window\n"), 1;
    printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(info.hwndCapture)));
    return 0;
}

// The first program on a new desktop makes it; the bench starts this one first, so that no two
// programs make the same desktop at once, and keeps it running so that the desktop never closes
// between the scenario's programs.
int Hold(int width, int height)
{
    for (;;)
    {
        RECT desktop{};
        GetWindowRect(GetDesktopWindow(), &desktop);
        // The shell's tray window is made hidden; it shows with the first icon.
        if (desktop.right - desktop.left == width && desktop.bottom - desktop.top == height &&
            FindWindowW(L"Shell_TrayWnd", nullptr))
            break;
        Sleep(50);
    }
    printf("READY\n");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"windows" && argc <= 3)
        return ListWindows(argc == 3 ? static_cast<DWORD>(Number(argv[2])) : 0);
    if (command == L"window" && argc == 4)
        return FindWindowOf(static_cast<DWORD>(Number(argv[2])), argv[3]);
    if (command == L"sysmenu" && argc == 3)
        return SystemMenu(Window(argv[2]));
    if (command == L"mutex" && argc == 3)
        return MutexExists(argv[2]);
    if (command == L"workarea" && argc == 2)
        return WorkArea();
    if ((command == L"send" || command == L"post") && argc == 6)
    {
        const HWND hwnd = Window(argv[2]);
        const UINT message = static_cast<UINT>(Number(argv[3]));
        const auto wParam = static_cast<WPARAM>(Number(argv[4]));
        const auto lParam = static_cast<LPARAM>(Number(argv[5]));
        if (command == L"post")
            return Posted(PostMessageW(hwnd, message, wParam, lParam));
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, 5000, &result))
            return fprintf(stderr, "inspect: no answer (%lu)\n", GetLastError()), 1;
        printf("%llu\n", static_cast<unsigned long long>(result));
        return 0;
    }
    if (command == L"cursor" && argc == 2)
        return Cursor();
    if (command == L"keys" && argc >= 3)
        return Keys(argc - 2, argv + 2);
    if (command == L"kill" && argc == 3)
        return Kill(static_cast<DWORD>(Number(argv[2])));
    if (command == L"foreground" && argc <= 3)
        return Foreground(argc == 3 ? Window(argv[2]) : nullptr);
    if (command == L"keydown" && argc == 3)
        return KeyDown(static_cast<int>(Number(argv[2])));
    if (command == L"popupmenu" && argc == 3)
        return PopupMenu(Window(argv[2]));
    if (command == L"tooltips" && argc == 3)
        return Tooltips(Window(argv[2]));
    if (command == L"children" && argc == 3)
        return Children(Window(argv[2]));
    if (command == L"opacity" && argc == 3)
        return Opacity(Window(argv[2]));
    if (command == L"control" && argc == 4)
        return FindControl(Window(argv[2]), static_cast<int>(Number(argv[3])));
    if (command == L"text" && argc == 3)
        return Text(Window(argv[2]));
    if (command == L"settext" && argc == 4)
        return SetText(Window(argv[2]), argv[3]);
    if (command == L"click" && argc == 3)
        return Click(Window(argv[2]));
    if (command == L"items" && argc == 3)
        return ComboItems(Window(argv[2]));
    if (command == L"select" && argc == 4)
        return SelectComboItem(Window(argv[2]), static_cast<int>(Number(argv[3])));
    if (command == L"treeselect" && argc == 4)
        return SelectTreeItem(Window(argv[2]), static_cast<int>(Number(argv[3])));
    if (command == L"files" && argc == 3)
        return Files(argv[2]);
    if (command == L"visible" && argc == 3)
        return Visible(Window(argv[2]));
    if (command == L"capture" && argc == 3)
        return Capture(Window(argv[2]));
    if (command == L"move" && argc == 5)
    {
        if (SetWindowPos(Window(argv[2]), nullptr, static_cast<int>(Number(argv[3])), static_cast<int>(Number(argv[4])),
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
            return 0;
        return fprintf(stderr, "inspect: not moved (error %lu)\n", GetLastError()), 1;
    }
    if (command == L"hold" && argc == 4)
        return Hold(static_cast<int>(Number(argv[2])), static_cast<int>(Number(argv[3])));
    fprintf(stderr, "usage: inspect.exe windows [PID] | window PID TITLE | sysmenu HWND | mutex NAME | workarea |\n"
                    "       send|post HWND MSG WPARAM LPARAM | cursor | keys VK... | kill PID |\n"
                    "       foreground [HWND] | keydown VK | control HWND ID | text HWND |\n"
                    "       settext HWND TEXT | click HWND | items HWND | select HWND INDEX |\n"
                    "       treeselect HWND INDEX | files PATTERN | visible HWND | popupmenu HWND |\n"
                    "       tooltips HWND | children HWND | opacity HWND | capture HWND |\n"
                    "       hold WIDTH HEIGHT\n");
    return 2;
}
