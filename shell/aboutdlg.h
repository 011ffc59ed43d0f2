#pragma once
// The About box: the program's version and build, and a link to the web site.
#include "fadedialog.h"

class CAboutDlg : public CFadeDialog
{
public:
    CAboutDlg();

protected:
    // Fills the version texts from the executable's version resource; the template's texts stay
    // where it has none.
    BOOL OnInitDialog() override;
    // The link opens the program's web-site address, whatever text the control shows.
    void OnClickWebLink(NMHDR* notification, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
