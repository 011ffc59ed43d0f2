#include "filedialog.h"

#include <cwchar>

namespace {

// Room for the longest path the file system takes.
constexpr size_t kFileNameCapacity = 32768;

}  // namespace

CFileDialog::CFileDialog(const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_defaultExtension(defaultExtension), m_fileName(kFileNameCapacity, L'\0')
{
    if (fileName)
        wcsncpy(m_fileName.data(), fileName, kFileNameCapacity - 1);
    if (filter)
    {
        for (const wchar_t* ch = filter; *ch; ++ch)
            m_filter.push_back(*ch == L'|' ? L'\0' : *ch);
        m_filter.insert(m_filter.end(), 2, L'\0');
    }

    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(kFileNameCapacity);
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    return GetOpenFileNameW(&m_ofn) ? IDOK : IDCANCEL;
}
