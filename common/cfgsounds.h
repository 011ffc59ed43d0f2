#pragma once
// The Sounds options page: the key click on or off and the choice of click sound among the click
// sounds (clicksounds.h): list entry k (from 1) is player sound k - 1, entry 0 is "(None)".
#include "appframe.h"

class CCFGSounds : public CPropertyPage
{
public:
    CCFGSounds();

    CString m_strSoundPath;  // the file last chosen with the (hidden) browse button
    int m_bEnableSounds = 0;
    int m_nSoundIndex = 0;   // the settings program's home of the index; Korvane keeps g_nSoundIndex

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnPlaySound();
    // Plays the chosen sound and makes it the click at once; "(None)" changes nothing.
    void OnSelChangeSound();
    void OnBrowseSound();
    // The selected list entry minus one, or -1 for "(None)" and no selection.
    int SelectedSound() const;

    DECLARE_MESSAGE_MAP()
};
