// Stands in for a program that must never be started: when it runs, it leaves an empty file named
// like itself with ".ran" added beside itself.
#include <windows.h>

#include <string>

int wmain()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (!length || length == MAX_PATH)
        return 1;
    const HANDLE marker = CreateFileW((std::wstring(path) + L".ran").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(marker);
    return 0;
}
