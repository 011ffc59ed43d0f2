// Runs a program on a named Wine virtual desktop and waits for it.
//
//   desktop_run.exe NAME WIDTHxHEIGHT PIDFILE COMMANDLINE
//
// The desktop is made WIDTH x HEIGHT when its first window appears; NAME "-" runs the program on
// the launcher's own desktop (the size is then not used). The program's process id is
// written to PIDFILE ("-" for none) once it runs; the exit code is the program's own. Standard
// handles are passed on, and the program ends when this launcher is ended (kill-on-close job).
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int Fail(const char* what)
{
    fprintf(stderr, "desktop_run: %s failed (error %lu)\n", what, GetLastError());
    return 125;
}

// Wine gives a named desktop its own window of the size stored under its name.
bool SetDesktopSize(const std::wstring& name, const std::wstring& size)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG status = RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(size.c_str()),
                                       static_cast<DWORD>((size.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void WritePidFile(const std::wstring& path, DWORD pid)
{
    if (path == L"-")
        return;
    const std::string text = std::to_string(pid) + "\n";
    const std::wstring partial = path + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

HANDLE InheritableStdHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 5)
    {
        fprintf(stderr, "usage: desktop_run NAME WIDTHxHEIGHT PIDFILE COMMANDLINE\n");
        return 125;
    }
    std::wstring desktop = argv[1];
    const std::wstring size = argv[2];
    const std::wstring pidFile = argv[3];
    std::wstring commandLine = argv[4];

    const bool ownDesktop = desktop == L"-";
    if (!ownDesktop && !SetDesktopSize(desktop, size))
        return Fail("storing the desktop size");

    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!job || !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits)))
        return Fail("creating the job");

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.lpDesktop = ownDesktop ? nullptr : desktop.data();
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritableStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritableStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = InheritableStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &process))
        return Fail("starting the program");
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    WritePidFile(pidFile, process.dwProcessId);

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}
