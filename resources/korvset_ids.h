#pragma once
// Resource ids of Korvset.

#define IDR_MAINFRAME         128
