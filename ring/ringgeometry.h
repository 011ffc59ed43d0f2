#pragma once
// Lays the ring out on the process-wide key table: round keys of the key size on one circle whose
// radius lets neighbouring keys just touch; the last two places are always NEXT and MAIN.

// From the edge count, key size and start angle of the settings: radius, centre, window size and the
// angle bookkeeping of the table.
void ComputeRingGeometry();

// Refills the table's places for the current level and page. Needs ComputeRingGeometry to have run
// since the last change of the edge count, the key size or the start angle.
void BuildRingSlots();
