#pragma once
// The application object of Korvane: the whole program runs in InitInstance.
#include "winapp.h"

class CKorvaneApp : public CWinApp
{
public:
    CKorvaneApp();
    // Stops the update checker at process exit.
    ~CKorvaneApp() override;

    // Start-up, the single-instance test, the main window's modal run and the clean-up;
    // always FALSE, so the program ends when it returns.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
