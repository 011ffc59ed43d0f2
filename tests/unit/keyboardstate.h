#pragma once
// The Caps Lock and Shift states the tests draw the ring's captions with.
#include "ringdrawing.h"

inline CaptionKeys g_captionKeys;

inline void SetKeys(bool capsLockOn, bool shiftDown) { g_captionKeys = {capsLockOn, shiftDown}; }
