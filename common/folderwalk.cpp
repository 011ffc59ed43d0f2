#include "folderwalk.h"

#include <windows.h>

namespace {

// Closes a find handle when the walk of its folder ends.
class FindHandle
{
public:
    explicit FindHandle(HANDLE handle) : m_handle(handle) {}
    ~FindHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            FindClose(m_handle);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

bool IsDotEntry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

// The folder part of the absolute search pattern: "C:/a/Clock/*.*" gives "C:\a\Clock".
CString AbsoluteRoot(const CString& pattern)
{
    const DWORD size = GetFullPathNameW(pattern, 0, nullptr, nullptr);
    if (size == 0)
        return CString();
    CString full;
    GetFullPathNameW(pattern, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer();
    const int slash = full.ReverseFind(L'\\');
    return slash < 0 ? CString() : full.Left(slash);
}

}  // namespace

void ForEachFileUnder(const CString& folder, const std::function<void(const CString& path)>& onFile)
{
    CString pattern = folder;
    if (pattern.IsEmpty() || pattern[pattern.GetLength() - 1] != L'/')
        pattern += L'/';
    pattern += L"*.*";
    const CString root = AbsoluteRoot(pattern);

    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW(pattern, &found));
    if (search.get() == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (IsDotEntry(found.cFileName))
            continue;
        const CString path = root + L'\\' + found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ForEachFileUnder(path, onFile);
        else
            onFile(path);
    } while (FindNextFileW(search.get(), &found));
}
