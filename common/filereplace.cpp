#include "filereplace.h"
#include "filehandle.h"
#include <algorithm>
#include <string>

FileWriteFunction g_pfnReplacementWrite = WriteFile;
FileFlushFunction g_pfnReplacementFlush = FlushFileBuffers;

namespace
{
bool WriteAll(HANDLE file, const std::string& bytes)
{
    const char* next = bytes.data();
    size_t left = bytes.size();
    while (left > 0)
    {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(left, MAXDWORD));
        DWORD written = 0;
        if (!g_pfnReplacementWrite(file, next, chunk, &written, nullptr) || written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// Names tried before the save gives up: only names that others keep taking can use them up.
constexpr int kTemporaryNameAttempts = 100;

// Creates a temporary file beside path under a name that did not exist: an existing file or link
// is never opened, so nothing is written through it. No sharing: nobody else writes into it either.
HANDLE CreateTemporaryFile(const std::wstring& path, std::wstring& temporaryPath)
{
    const std::wstring stem = path + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64() % 100000) + L"-";
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        temporaryPath = stem + std::to_wstring(attempt) + L".tmp";
        const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    temporaryPath.clear();
    return INVALID_HANDLE_VALUE;
}

// The complete temporary file, flushed so that the move below never publishes unwritten data.
bool WriteTemporaryFile(const std::wstring& path, const std::string& bytes, std::wstring& temporaryPath)
{
    FileHandle file(CreateTemporaryFile(path, temporaryPath));
    return file.IsOpen() && WriteAll(file.Get(), bytes) && g_pfnReplacementFlush(file.Get());
}

bool IsReadOnlyFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}
}  // namespace

DWORD ReplaceFileContents(const std::wstring& path, const std::string& bytes,
                          void (*beforeReplace)(const std::wstring& path))
{
    // Wine would move the new file over a read-only one, and the attribute would be gone with it.
    if (IsReadOnlyFile(path))
        return ERROR_FILE_READ_ONLY;
    std::wstring temporaryPath;
    const bool written = WriteTemporaryFile(path, bytes, temporaryPath);
    if (written && beforeReplace)
        beforeReplace(path);
    if (written &&
        MoveFileExW(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ERROR_SUCCESS;
    DWORD error = GetLastError();
    if (error == ERROR_SUCCESS)
        error = ERROR_WRITE_FAULT;
    // Only a file this save created is removed.
    if (!temporaryPath.empty())
        DeleteFileW(temporaryPath.c_str());
    return error;
}
