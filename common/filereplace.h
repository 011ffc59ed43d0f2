#pragma once
// Replacing a file's whole contents so that a failed or interrupted write never leaves it truncated.
#include <windows.h>
#include <string>

// Writes bytes to path + ".tmp" beside path, flushes that to disk and only then moves it over path.
// On any failure the temporary file is removed and path keeps its previous contents. A temporary
// file left behind by an earlier broken write is simply overwritten.
bool ReplaceFileContents(const std::wstring& path, const std::string& bytes);

// The call that writes the temporary file: WriteFile, or in tests one that fails part-way.
using FileWriteFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
extern FileWriteFunction g_pfnReplacementWrite;
