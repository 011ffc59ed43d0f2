// Stands in for a browser or mail program in the scenarios: appends the link it is asked to open
// to a log file, one line each, UTF-8.
//
//   link_recorder.exe LOG LINK
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    FILE* log = _wfopen(argv[1], L"ab");
    if (!log)
        return 1;
    char link[4096];
    const int length = WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, link, sizeof(link), nullptr, nullptr);
    if (length > 0)
        fprintf(log, "%s\n", link);
    fclose(log);
    return length > 0 ? 0 : 1;
}
