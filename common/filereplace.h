#pragma once
// Replacing a file's whole contents so that a failed or interrupted write never leaves it truncated.
#include <windows.h>
#include <string>

// Writes bytes to a new temporary file beside path ("<path>.<process>-<tick>-<n>.tmp", a name that
// did not exist before), flushes that to disk and only then moves it over path. On any failure the
// temporary file is removed and path keeps its previous contents. Existing files and links of any
// name are never opened or written.
bool ReplaceFileContents(const std::wstring& path, const std::string& bytes);

// The calls that write and flush the temporary file: WriteFile and FlushFileBuffers, or in tests
// ones that watch or fail.
using FileWriteFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
extern FileWriteFunction g_pfnReplacementWrite;
using FileFlushFunction = BOOL(WINAPI*)(HANDLE);
extern FileFlushFunction g_pfnReplacementFlush;
