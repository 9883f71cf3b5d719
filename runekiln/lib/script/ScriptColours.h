// The script language's named colours, packed as its colour values are
// (0x00BBGGRR): c_black is kBlack, c_aqua kAqua and so on.
#pragma once

namespace gml::script {

constexpr double kBlack = 0x000000;
constexpr double kWhite = 0xFFFFFF;
constexpr double kGray = 0x808080;
constexpr double kRed = 0x0000FF;
constexpr double kMaroon = 0x000080;
constexpr double kOrange = 0x40A0FF;
constexpr double kYellow = 0x00FFFF;
constexpr double kFuchsia = 0xFF00FF;
constexpr double kAqua = 0xFFFF00;
constexpr double kTeal = 0x808000;
constexpr double kNavy = 0x800000;
constexpr double kLime = 0x00FF00;
constexpr double kGreen = 0x008000;
constexpr double kBlue = 0xFF0000;
constexpr double kPurple = 0x800080;
constexpr double kDkGray = 0x404040;
constexpr double kLtGray = 0xC0C0C0;
constexpr double kOlive = 0x008080;

}  // namespace gml::script
