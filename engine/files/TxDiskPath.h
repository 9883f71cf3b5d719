// How a disk mount turns a mount path into a path of the local disk, and the
// file-name wildcards of its listings.
#pragma once

#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"

// The disk path of a mount path under root: the mount prefix is removed, the
// rest (its backslashes read as separators, leading separators meaning the
// root itself) is joined under root with "/". Returns false, leaving disk
// empty, when the rest would leave the root: a ".." component. The disk path
// of the root itself under an empty root is ".".
bool TxResolveDiskPath(TxStringView root, const TxString& path, TxString& disk);

// The working directory, normalised; empty when it cannot be had.
TxString TxWorkingDirectory();

// Whether name matches pattern: "*" any run of bytes, "?" any one byte,
// everything else itself (case-sensitive). As on the original platform, a
// pattern ending in ".*" also matches the names that match the pattern
// without it, so "*.*" matches names without a dot too.
bool TxWildcardMatch(TxStringView pattern, TxStringView name);

// Makes the directory at a disk path. Recursive: every missing directory on
// the way is made too. True only when the last directory was made by this
// call; an existing directory, or anything in the way that is not a
// directory, answers false.
bool TxMakeDiskDirectory(const TxString& disk, bool recursive);
