// The kind of the active keyboard layout, for bindings that must keep their
// physical place: 2 for a French (AZERTY) layout, 1 for any other. Here the
// layout is French when the key in the place of Q types an "a".
#pragma once

#include <cstdint>

constexpr int32_t kTxKeyboardLayoutOther = 1;
constexpr int32_t kTxKeyboardLayoutFrench = 2;

int32_t TxKeyboardLayoutKind();
// Makes TxKeyboardLayoutKind answer the kind (tests, and machines without a
// keyboard map); 0 asks the keyboard again.
void TxOverrideKeyboardLayoutKind(int32_t kind);
