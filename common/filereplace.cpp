#include "filereplace.h"
#include <algorithm>

FileWriteFunction g_pfnReplacementWrite = WriteFile;
FileFlushFunction g_pfnReplacementFlush = FlushFileBuffers;

namespace
{
class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (IsOpen()) CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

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

// The complete temporary file, flushed so that the move below never publishes unwritten data.
bool WriteTemporaryFile(const std::wstring& temporaryPath, const std::string& bytes)
{
    // No sharing: a second writer at the same moment fails instead of mixing its bytes into ours.
    FileHandle file(CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsOpen() && WriteAll(file.Get(), bytes) && g_pfnReplacementFlush(file.Get());
}
}  // namespace

bool ReplaceFileContents(const std::wstring& path, const std::string& bytes)
{
    const std::wstring temporaryPath = path + L".tmp";
    if (WriteTemporaryFile(temporaryPath, bytes) &&
        MoveFileExW(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporaryPath.c_str());
    return false;
}
