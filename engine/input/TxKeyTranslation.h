// Engine key codes: the code space of the keyboard's button bits (0-255),
// close to Win32 virtual-key codes but not equal to them. Raw-input records
// and SDL key events are translated into it by the two functions below.
//
//   7 Backspace, 8 Tab, 13 Enter, 27 Escape, 31 Space, 32 Page Up,
//   33 Page Down, 34 End, 35 Home, 36 Left, 37 Up, 38 Right, 39 Down,
//   45 Insert, 46 Delete, 48-57 digits, 65-90 letters, 96-105 keypad digits,
//   106 keypad *, 107 keypad +, 108 keypad decimal, 109 keypad -,
//   111 keypad /, 112-123 F1-F12, 124 equals, 125 minus, 126 keypad Enter,
//   160/161 left/right Shift, 162/163 Ctrl, 164/165 Alt, 166/167 Windows,
//   186 ;  188 ,  190 .  191 /  192 `  219 [  220 \  221 ]  222 '
//
// 0 stands for every key without a code.
#pragma once

#include <cstdint>

constexpr int32_t kTxKeyEnter = 13;
constexpr int32_t kTxKeyEscape = 27;
constexpr int32_t kTxKeySpace = 31;
constexpr int32_t kTxKeyLeft = 36;
constexpr int32_t kTxKeyUp = 37;
constexpr int32_t kTxKeyRight = 38;
constexpr int32_t kTxKeyDown = 39;
constexpr int32_t kTxKeyA = 'A';
constexpr int32_t kTxKeyD = 'D';
constexpr int32_t kTxKeyE = 'E';
constexpr int32_t kTxKeyH = 'H';
constexpr int32_t kTxKeyQ = 'Q';
constexpr int32_t kTxKeyR = 'R';
constexpr int32_t kTxKeyS = 'S';
constexpr int32_t kTxKeyT = 'T';
constexpr int32_t kTxKeyU = 'U';
constexpr int32_t kTxKeyW = 'W';
constexpr int32_t kTxKeyZ = 'Z';
constexpr int32_t kTxKeyF4 = 115;
constexpr int32_t kTxKeyPadEnter = 126;
constexpr int32_t kTxKeyLeftShift = 160;
constexpr int32_t kTxKeyLeftCtrl = 162;
constexpr int32_t kTxKeyLeftAlt = 164;
constexpr int32_t kTxKeyRightAlt = 165;

// A raw keyboard record's virtual key, make code and E0 / E1 prefixes. The
// unsided Shift is told apart by its make code.
int32_t MapVirtualKeyToEngine(int32_t virtualKey, int32_t makeCode, bool e0, bool e1);

// An SDL key event's scan code and key code. Keys off the table count by
// their key code when it is a digit of the top row.
int32_t MapSdlScancodeToEngine(int32_t scancode, int32_t keycode);
