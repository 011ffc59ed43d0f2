#include "systemcalls.h"
#include "wavebox.h"

namespace
{
void PlayClickSound(int soundIndex)
{
    GetWaveBox()->Play(soundIndex);
}
}

SystemCalls g_systemCalls = {&::keybd_event, &::ShellExecuteW, &PlayClickSound};
