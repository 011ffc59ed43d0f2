#include "settingsvalues.h"

int g_nEdgeCount = 12;
