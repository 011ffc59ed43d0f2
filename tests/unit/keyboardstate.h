#pragma once
// The Caps Lock and Shift states the tests draw the ring's captions with.
#include "ringdrawing.h"

inline ShiftKeys g_shiftKeys;

inline void SetKeys(bool capsLockOn, bool shiftDown) { g_shiftKeys = {capsLockOn, shiftDown}; }
