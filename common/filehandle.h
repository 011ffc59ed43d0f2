#pragma once
// An open file's handle, closed when it goes.
#include <windows.h>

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

    // Reads exactly size bytes at offset.
    bool ReadAt(LONGLONG offset, void* bytes, DWORD size) const
    {
        LARGE_INTEGER position;
        position.QuadPart = offset;
        DWORD got = 0;
        return IsOpen() && SetFilePointerEx(m_handle, position, nullptr, FILE_BEGIN) &&
               ReadFile(m_handle, bytes, size, &got, nullptr) && got == size;
    }

private:
    HANDLE m_handle;
};
