#include "systemcalls.h"
#include "wavebox.h"

namespace
{
void PlayClickSound(int soundIndex)
{
    GetWaveBox()->Play(soundIndex);
}
}

SystemCalls g_systemCalls = {&::GetForegroundWindow, &::keybd_event, &::ShellExecuteW, &PlayClickSound,
                            &::GetCursorPos};
