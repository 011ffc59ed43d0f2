#include "fontdialog.h"

CFontDialog::CFontDialog(const LOGFONTW* initial, DWORD flags, CWnd* parent)
{
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
    if (initial)
    {
        m_lf = *initial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

INT_PTR CFontDialog::DoModal()
{
    return ChooseFontW(&m_cf) ? IDOK : IDCANCEL;
}
