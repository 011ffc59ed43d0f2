#pragma once
// Replacing a file's whole contents so that a failed or interrupted write never leaves it truncated.
#include <windows.h>
#include <string>

// Writes bytes to a new temporary file beside path ("<path>.<process>-<tick>-<n>.tmp", a name that
// did not exist before), flushes that to disk, calls beforeReplace (when given) with path and only
// then moves it over path. Returns ERROR_SUCCESS, or the system's error code of the step that
// failed: the temporary file is then removed and path keeps its previous contents. A read-only
// file at path is never replaced (ERROR_FILE_READ_ONLY), as Windows refuses to. Existing files and
// links of any name are never opened or written.
DWORD ReplaceFileContents(const std::wstring& path, const std::string& bytes,
                          void (*beforeReplace)(const std::wstring& path) = nullptr);

// The calls that write and flush the temporary file: WriteFile and FlushFileBuffers, or in tests
// ones that watch or fail.
using FileWriteFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
extern FileWriteFunction g_pfnReplacementWrite;
using FileFlushFunction = BOOL(WINAPI*)(HANDLE);
extern FileFlushFunction g_pfnReplacementFlush;
