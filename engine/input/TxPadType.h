// The pad family of a gamepad, for the button pictures. A pad is known by a
// key: "xinput" for the pads SDL types as Xbox 360 or Xbox One, else its USB
// vendor and product ids as eight lower-case hexadecimal digits, each id
// little-endian (vendor 054C, product 05C4 give "4c05c405").
#pragma once

#include <cstdint>
#include <string>

std::string TxPadTypeKey(uint16_t vendor, uint16_t product, bool xboxClass);

// "xinput" -> 1; "4c05c405" -> 4; "25090500", "4c056802", "88880803" -> 3;
// any other key -> 0.
int32_t TxPadTypeFromKey(const std::string& key);
