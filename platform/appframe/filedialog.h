#pragma once
// The common dialog that opens a file, run modally.
#include "cstring.h"
#include "wnd.h"

#include <commdlg.h>

#include <vector>

class CFileDialog
{
public:
    // filter: pairs of a description and its patterns, each piece ended by "|", as in
    // "PNG File (*.png)|*.png|". The initial folder, when wanted, goes into m_ofn.lpstrInitialDir.
    CFileDialog(const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY, const wchar_t* filter = nullptr, CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK once a file is chosen, IDCANCEL otherwise (also when the dialog cannot be shown).
    INT_PTR DoModal();
    // The chosen file's full path.
    CString GetPathName() const { return CString(m_fileName.data()); }

    OPENFILENAMEW m_ofn{};

private:
    CString m_defaultExtension;
    std::vector<wchar_t> m_filter;  // the pieces ended by '\0', the whole by one more
    std::vector<wchar_t> m_fileName;
};
