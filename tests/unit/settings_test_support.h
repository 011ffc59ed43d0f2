#pragma once
// A private folder per test for settings files, and byte-level access to them.
#include <string>
#include <vector>
#include <windows.h>

class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The full wide path of name inside the folder, and the same as narrow ANSI text.
    std::wstring Path(const wchar_t* name) const;
    std::string NarrowPath(const wchar_t* name) const;
    // The names in the folder, sorted.
    std::vector<std::wstring> Names() const;

private:
    std::wstring m_folder;
};

std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool Exists(const std::wstring& path);

// Text in the system's OEM code page, as the settings file stores it.
std::string OemBytes(const std::wstring& text);

// An OEM settings text as an editor may save it again.
enum class Encoding
{
    Utf8WithMark,
    Utf16LittleEndianWithMark,
    Utf16BigEndianWithMark,
    Utf16LittleEndian,
};
std::string Encoded(const std::string& oemText, Encoding encoding);
