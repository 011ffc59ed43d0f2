// Cost of the ring window's full redraws, as a fraction of the 50 ms painter tick, and the CPU
// use of a running Korvane at rest and with the ring shown.
#include "clockface.h"
#include "keyfile.h"
#include "keytable.h"
#include "layeredhelper.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "ringwindowpainter.h"
#include "settingsvalues.h"

#include <windows.h>
#include <gdiplus.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kTickMs = 50.0;

HWND CreateLayeredPopup()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RingBench";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                           windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 0, 0, 0, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

template <typename Redraw>
double MedianMs(int runs, Redraw redraw)
{
    std::vector<double> costs;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        redraw();
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

void MeasureRedraws()
{
    const CString folder = GetExeFolder(false);
    const std::wstring keyFile = (folder + L"Keys.xml").str();
    ReadActions(keyFile);
    ReadKeys(keyFile);
    CKeyTable& table = *GetKeyTable();
    g_nEdgeCount = 12;
    table.m_fKeySize = 48;
    table.m_fLayoutStartAngle = -90;
    ComputeRingGeometry();
    table.m_strPath = "03";
    BuildRingSlots();
    g_strFontName = L"Tahoma";
    g_nFontSize = 12;
    g_strCharFontName = L"Tahoma";
    g_nCharFontSize = 14;

    Gdiplus::Image background(folder + L"Background\\KorvLogo.png");
    Gdiplus::Image face(folder + L"Clock\\trad.png");
    Gdiplus::Image hour(folder + L"Clock\\trad_h.png"), minute(folder + L"Clock\\trad_m.png"),
        second(folder + L"Clock\\trad_s.png"), dot(folder + L"Clock\\trad_dot.png"),
        highlights(folder + L"Clock\\trad_highlights.png");
    const ClockHands hands{&hour, &minute, &second, &dot, &highlights};

    HWND window = CreateLayeredPopup();
    CLayeredWindowHelperST helper;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 254, AC_SRC_ALPHA};

    CRingWindowPainter painter;
    RingWindowScene ring;
    ring.bKeysActive = true;
    ring.pCenterImage = &background;
    RingWindowScene clock;
    clock.pCenterImage = &face;
    clock.pClock = &hands;
    clock.bShowSecondHand = true;

    const int runs = 200;
    const double ringMs = MedianMs(runs, [&] {
        GetLocalTime(&ring.time);
        table.m_mapHover[static_cast<int>(GetTickCount() % 10)] = true;  // one hot place, as under a pointer
        painter.Redraw(window, helper, blend, ring);
    });
    const double clockMs = MedianMs(runs, [&] {
        GetLocalTime(&clock.time);
        painter.Redraw(window, helper, blend, clock);
    });
    std::printf("ring redraw  (%zu places): median %.2f ms = %.3f of the %.0f ms tick\n", table.m_vecSlots.size(),
                ringMs, ringMs / kTickMs, kTickMs);
    std::printf("clock redraw:             median %.2f ms = %.3f of the %.0f ms tick\n", clockMs, clockMs / kTickMs,
                kTickMs);
    DestroyWindow(window);
    painter.Release();
}

// CPU time of a process so far, from the system's process list (Wine answers GetProcessTimes
// for the calling process only).
double CpuSeconds(DWORD pid)
{
    using QuerySystemInformation = NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<BYTE> buffer(1 << 20);
    ULONG length = 0;
    if (!query || query(SystemProcessInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0)
        return 0;
    for (const BYTE* entry = buffer.data();;)
    {
        const auto* process = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(entry);
        if (reinterpret_cast<UINT_PTR>(process->UniqueProcessId) == pid)
            return (process->UserTime.QuadPart + process->KernelTime.QuadPart) / 1e7;
        if (!process->NextEntryOffset)
            return 0;
        entry += process->NextEntryOffset;
    }
}

// CPU use of the process over a span, as a fraction of one core.
double CpuShare(DWORD pid, DWORD spanMs)
{
    const double before = CpuSeconds(pid);
    const ULONGLONG start = GetTickCount64();
    Sleep(spanMs);
    return (CpuSeconds(pid) - before) / ((GetTickCount64() - start) / 1000.0);
}

COLORREF ScreenPixel(POINT point)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

// Starts the Korvane beside this program and measures it at rest (the clock) and with the ring
// shown after a click on its centre, the pointer resting there.
void MeasureRunningProgram()
{
    const CString exe = GetExeFolder(false) + L"Korvane.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + exe.str() + L"\"";
    if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    {
        std::printf("Korvane.exe did not start\n");
        return;
    }
    HWND window = nullptr;
    for (int i = 0; i < 200 && !window; ++i, Sleep(50))
        window = FindWindowW(nullptr, L"Korvane");
    if (window)
    {
        Sleep(2000);
        const double rest = CpuShare(process.dwProcessId, 10000);
        RECT rect;
        GetWindowRect(window, &rect);
        const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        // A place of the ring, just inside its outer edge: the clock face before, a key after.
        const POINT place{centre.x + 10, rect.top + 70};
        const COLORREF clockPixel = ScreenPixel(place);
        SetCursorPos(centre.x, centre.y);
        Sleep(200);
        INPUT click[2]{};
        click[0].type = click[1].type = INPUT_MOUSE;
        click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, click, sizeof(INPUT));
        Sleep(1000);
        const bool ringShown = ScreenPixel(place) != clockPixel;
        const double ring = CpuShare(process.dwProcessId, 10000);
        std::printf("Korvane CPU over 10 s: at rest %.1f %% of a core, with the ring shown %.1f %%%s\n",
                    100 * rest, 100 * ring, ringShown ? "" : " (the ring did not show)");
        PostMessageW(window, WM_COMMAND, 32789, 0);
    }
    else
        std::printf("no Korvane window appeared\n");
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace

int main()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return 1;
    MeasureRedraws();
    Gdiplus::GdiplusShutdown(token);
    MeasureRunningProgram();
    return 0;
}
