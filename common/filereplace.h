#pragma once
// Replacing a file's whole contents so that a failed or interrupted write never leaves it truncated.
#include <windows.h>
#include <string>

// Writes bytes to path + ".tmp" beside path, flushes that to disk and only then moves it over path.
// On any failure the temporary file is removed and path keeps its previous contents. A temporary
// file left behind by an earlier broken write is simply overwritten.
bool ReplaceFileContents(const std::wstring& path, const std::string& bytes);

// The calls that write and flush the temporary file: WriteFile and FlushFileBuffers, or in tests
// ones that watch or fail.
using FileWriteFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
extern FileWriteFunction g_pfnReplacementWrite;
using FileFlushFunction = BOOL(WINAPI*)(HANDLE);
extern FileFlushFunction g_pfnReplacementFlush;
