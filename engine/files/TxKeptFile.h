// The files a player keeps, by their engine path ("config:controls.dat"):
// read whole, set aside when damaged, and replaced durably. On a disk mount
// each goes straight to the disk file under the mount's root (see
// platform/KeptFile.h and platform/DurableFile.h); on any other mount
// through the mount's own files.
#pragma once

#include "engine/core/TxString.h"
#include "platform/KeptFile.h"

#include <cstdint>
#include <string>
#include <vector>

// The disk file of an engine path on a disk mount; empty when the path's
// mount is not a disk folder (or the path would leave its root).
std::string TxKeptDiskPath(const TxString& path);

// Reads the whole file (see platform::ReadKeptFile).
platform::KeptRead TxReadKeptFile(const TxString& path, size_t maxSize, std::vector<uint8_t>& bytes);

// Replaces the file whole: on the disk durably, so that a stop inside the
// write leaves the old file or the new one. False when it was not written.
bool TxReplaceKeptFile(const TxString& path, const void* data, size_t size);

// Sets a damaged file aside with its bytes (see platform::SetDamagedFileAside;
// off the disk, as in the save store: copied to the first free name of
// path + ".damaged", ".damaged.2" to ".damaged.9", and removed). Returns the
// name it is kept under, empty when it could not be set aside.
std::string TxSetDamagedFileAside(const TxString& path);

// Removes the temporary a stopped replacement of the file left (see
// platform::RemoveStaleTemporary).
void TxRemoveStaleTemporary(const TxString& path);
