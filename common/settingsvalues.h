#pragma once
// Settings values of the running program that the ring reads.

// Places on the ring, the last two being NEXT and MAIN; the settings reader stores it (0 reads as 12).
extern int g_nEdgeCount;
