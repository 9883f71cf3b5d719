// Keys and mouse buttons as scripts, keyboard events and input filters
// name them: the script language's virtual-key codes (vk_enter, vk_space,
// ...; a letter key is its capital letter's code) and mouse-button numbers.
// The engine numbers some keys differently (Space is 31 there, the arrows
// 36 to 39): its codes are the kTxKey names of
// engine/input/TxKeyTranslation.h.
#pragma once

#include <cstdint>

namespace gml::script {

constexpr int32_t kVkEnter = 13;
constexpr int32_t kVkShift = 16;
constexpr int32_t kVkControl = 17;
constexpr int32_t kVkAlt = 18;
constexpr int32_t kVkEscape = 27;
constexpr int32_t kVkSpace = 32;
constexpr int32_t kVkLeft = 37;
constexpr int32_t kVkUp = 38;
constexpr int32_t kVkRight = 39;
constexpr int32_t kVkDown = 40;
constexpr int32_t kVkA = 'A';
constexpr int32_t kVkD = 'D';
constexpr int32_t kVkE = 'E';
constexpr int32_t kVkH = 'H';
constexpr int32_t kVkQ = 'Q';
constexpr int32_t kVkR = 'R';
constexpr int32_t kVkS = 'S';
constexpr int32_t kVkT = 'T';
constexpr int32_t kVkU = 'U';
constexpr int32_t kVkW = 'W';

constexpr int32_t kMbLeft = 0;
constexpr int32_t kMbRight = 1;
constexpr int32_t kMbMiddle = 2;

}  // namespace gml::script
