#pragma once
// Wide, value-semantics text of the user interface and of paths.
#include <windows.h>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(const wchar_t* text, int length) : m_text(text, static_cast<size_t>(length)) {}
    CString(wchar_t ch, int count = 1) : m_text(static_cast<size_t>(count), ch) {}
    CString(const std::wstring& text) : m_text(text) {}
    // Narrow text is taken in the system's ANSI code page.
    explicit CString(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    wchar_t GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, wchar_t ch) { m_text[static_cast<size_t>(index)] = ch; }

    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const wchar_t* other) { m_text += other ? other : L""; return *this; }
    CString& operator+=(wchar_t ch) { m_text += ch; return *this; }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const wchar_t* b) { return a += b; }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, wchar_t b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

    int Compare(const wchar_t* other) const { return wcscmp(GetString(), other); }
    int CompareNoCase(const wchar_t* other) const { return _wcsicmp(GetString(), other); }

    // Positions are 0-based; -1 means not found.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Delete(int index, int count = 1);
    int Insert(int index, const wchar_t* text);
    CString& MakeLower();
    CString& MakeUpper();
    // Without arguments these trim what iswspace accepts.
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { return TrimRight().TrimLeft(); }

    void Format(const wchar_t* format, ...);
    bool LoadString(UINT id);

    // Direct access to a buffer of at least minLength characters; ReleaseBuffer(-1) takes
    // the length from the terminating zero.
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBuffer() { return GetBuffer(GetLength()); }
    void ReleaseBuffer(int newLength = -1);

private:
    std::wstring m_text;
};
