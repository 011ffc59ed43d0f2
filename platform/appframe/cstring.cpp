#include "cstring.h"
#include <algorithm>
#include <cstdarg>
#include <cwctype>
#include <vector>

CString::CString(const char* text)
{
    if (!text || !*text)
        return;
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1)
        return;
    m_text.resize(static_cast<size_t>(length));
    MultiByteToWideChar(CP_ACP, 0, text, -1, m_text.data(), length);
    m_text.resize(static_cast<size_t>(length - 1));
}

static int FoundAt(size_t pos) { return pos == std::wstring::npos ? -1 : static_cast<int>(pos); }

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    return FoundAt(m_text.find(ch, static_cast<size_t>(start)));
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    return FoundAt(m_text.find(sub, static_cast<size_t>(start)));
}

int CString::ReverseFind(wchar_t ch) const { return FoundAt(m_text.rfind(ch)); }

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Replace(wchar_t from, wchar_t to)
{
    int replaced = 0;
    for (wchar_t& ch : m_text)
        if (ch == from) { ch = to; ++replaced; }
    return replaced;
}

int CString::Replace(const wchar_t* from, const wchar_t* to)
{
    const std::wstring pattern = from ? from : L"";
    const std::wstring replacement = to ? to : L"";
    if (pattern.empty())
        return 0;
    int replaced = 0;
    for (size_t pos = m_text.find(pattern); pos != std::wstring::npos;
         pos = m_text.find(pattern, pos + replacement.size()))
    {
        m_text.replace(pos, pattern.size(), replacement);
        ++replaced;
    }
    return replaced;
}

int CString::Delete(int index, int count)
{
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), text ? text : L"");
    return GetLength();
}

CString& CString::MakeLower()
{
    for (wchar_t& ch : m_text) ch = static_cast<wchar_t>(towlower(ch));
    return *this;
}

CString& CString::MakeUpper()
{
    for (wchar_t& ch : m_text) ch = static_cast<wchar_t>(towupper(ch));
    return *this;
}

CString& CString::TrimLeft()
{
    size_t first = 0;
    while (first < m_text.size() && iswspace(m_text[first])) ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    size_t end = m_text.size();
    while (end > 0 && iswspace(m_text[end - 1])) --end;
    m_text.resize(end);
    return *this;
}

void CString::Format(const wchar_t* format, ...)
{
    std::vector<wchar_t> buffer(256);
    for (;;)
    {
        va_list args;
        va_start(args, format);
        const int written = _vsnwprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (written >= 0 && static_cast<size_t>(written) < buffer.size())
        {
            m_text.assign(buffer.data(), static_cast<size_t>(written));
            return;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool CString::LoadString(UINT id)
{
    const wchar_t* resource = nullptr;
    const int length = ::LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&resource), 0);
    if (length <= 0 || !resource)
    {
        m_text.clear();
        return false;
    }
    m_text.assign(resource, static_cast<size_t>(length));
    return true;
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(wcsnlen(m_text.c_str(), m_text.size()));
    m_text.resize(static_cast<size_t>(newLength));
}
