// Image decoding for textures (FreeImage): any image type FreeImage reads,
// converted to 32 bits, rows top first, each pixel the bytes R, G, B, A.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxStream.h"

#include <cstdint>

// The decoded pixels (a memory-backed stream of width x height x 4 bytes),
// or an empty handle when the bytes are not an image FreeImage can read,
// or not one whose header it can read alone, or the header gives a side
// beyond 4096 pixels (checked before any pixel is decoded).
// The source is read from its current position to its end.
TxPointer<TxStream> DecodeImage(const TxPointer<TxStream>& source, bool premultiply, uint32_t& format, int32_t& width,
                                int32_t& height);

// The process-wide premultiply option of texture loads (off).
bool TxGetPremultiplyTextures();
void TxSetPremultiplyTextures(bool on);
