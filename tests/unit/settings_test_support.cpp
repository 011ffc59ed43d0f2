#include "settings_test_support.h"
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
            {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

std::string Convert(UINT codePage, const std::wstring& text)
{
    const int size = WideCharToMultiByte(codePage, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}
}  // namespace

ScratchFolder::ScratchFolder()
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
        if (c == '/')
            c = '-';
    m_folder = std::wstring(temp) + L"korv-" + std::wstring(name.begin(), name.end()) + L"-" +
               std::to_wstring(GetCurrentProcessId());
    RemoveTree(m_folder);
    CreateDirectoryW(m_folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    RemoveTree(m_folder);
}

std::wstring ScratchFolder::Path(const wchar_t* name) const
{
    return m_folder + L"\\" + name;
}

std::string ScratchFolder::NarrowPath(const wchar_t* name) const
{
    return Convert(CP_ACP, Path(name));
}

std::vector<std::wstring> ScratchFolder::Names() const
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((m_folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    if (FILE* file = _wfopen(path.c_str(), L"rb"))
    {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        fclose(file);
    }
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string OemBytes(const std::wstring& text)
{
    return Convert(CP_OEMCP, text);
}

std::string Encoded(const std::string& oemText, Encoding encoding)
{
    const int length = MultiByteToWideChar(CP_OEMCP, 0, oemText.data(), static_cast<int>(oemText.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, oemText.data(), static_cast<int>(oemText.size()), text.data(), length);
    if (encoding == Encoding::Utf8WithMark)
        return "\xEF\xBB\xBF" + Convert(CP_UTF8, text);
    std::string bytes = encoding == Encoding::Utf16LittleEndianWithMark ? "\xFF\xFE"
                      : encoding == Encoding::Utf16BigEndianWithMark    ? "\xFE\xFF"
                                                                         : "";
    for (const wchar_t c : text)
    {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        if (encoding == Encoding::Utf16BigEndianWithMark)
            bytes += {high, low};
        else
            bytes += {low, high};
    }
    return bytes;
}
