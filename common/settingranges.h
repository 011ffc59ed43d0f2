#pragma once
// The ranges the option pages offer for the stored numbers. The pages refuse a value outside them,
// and both programs bring a value read from "Config.xml" into them, so that a hand-edited file never
// gives a ring larger than the screen.
#include <algorithm>

struct SettingRange
{
    int min, max;

    constexpr int Clamp(int value) const { return std::clamp(value, min, max); }
};

inline constexpr SettingRange kEdgeCountRange{8, 30};       // Round Count edit
inline constexpr SettingRange kKeySizeRange{32, 64};        // key-size slider: 32, 48, 64
inline constexpr SettingRange kStartAngleRange{-360, 360};  // Start Angle edit
inline constexpr SettingRange kTransparentRange{10, 100};   // opacity slider, in steps of 10
inline constexpr SettingRange kSoundIndexRange{0, 32};      // the sound player's 33 sounds
