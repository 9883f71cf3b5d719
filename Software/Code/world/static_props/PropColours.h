// The named colours the glowing decor props mix their tints from, as BGR
// integers.
#pragma once

namespace qwv2::props::colours {

inline constexpr double kRed = 0x0000FF;
inline constexpr double kYellow = 0x00FFFF;
inline constexpr double kFuchsia = 0xFF00FF;
inline constexpr double kOrange = 0x40A0FF;
inline constexpr double kBlue = 0xFF0000;
inline constexpr double kWhite = 0xFFFFFF;
inline constexpr double kTeal = 0x808000;
inline constexpr double kAqua = 0xFFFF00;
inline constexpr double kOlive = 0x008080;

}  // namespace qwv2::props::colours
