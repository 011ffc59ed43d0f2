#include "folderwalk.h"

#include "filehandle.h"

#include <windows.h>

#include <optional>
#include <set>
#include <utility>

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

// What names a folder whatever the path to it: the volume and the file index. A link that is not
// marked as one (Wine has shown Unix links to folders as plain folders) gives the index of the
// folder it points to.
using FolderIdentity = std::pair<DWORD, ULONGLONG>;

std::optional<FolderIdentity> IdentityOf(const CString& folder)
{
    const FileHandle handle(CreateFileW(folder, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!handle.IsOpen() || !GetFileInformationByHandle(handle.Get(), &information))
        return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber,
                          ULONGLONG{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

class FolderWalk
{
public:
    explicit FolderWalk(const std::function<void(const CString& path)>& onFile) : m_onFile(onFile) {}

    void Walk(const CString& folder, int depth);

private:
    // Whether the folder has not been walked before; a folder whose identity cannot be read is walked.
    bool FirstVisit(const CString& folder)
    {
        const std::optional<FolderIdentity> identity = IdentityOf(folder);
        return !identity || m_walked.insert(*identity).second;
    }

    const std::function<void(const CString& path)>& m_onFile;
    std::set<FolderIdentity> m_walked;
};

void FolderWalk::Walk(const CString& folder, int depth)
{
    CString pattern = folder;
    if (pattern.IsEmpty() || pattern[pattern.GetLength() - 1] != L'/')
        pattern += L'/';
    pattern += L"*.*";
    const CString root = AbsoluteRoot(pattern);
    if (!FirstVisit(root))
        return;

    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW(pattern, &found));
    if (search.get() == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (IsDotEntry(found.cFileName))
            continue;
        const CString path = root + L'\\' + found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            m_onFile(path);
        // Links and junctions lead elsewhere, and may lead back here.
        else if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && depth < kMaxFolderDepth)
            Walk(path, depth + 1);
    } while (FindNextFileW(search.get(), &found));
}

}  // namespace

void ForEachFileUnder(const CString& folder, const std::function<void(const CString& path)>& onFile)
{
    FolderWalk(onFile).Walk(folder, 0);
}
