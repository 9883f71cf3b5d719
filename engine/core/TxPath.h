// A file-system path: a TxString whose separators were normalised to "/"
// (TxString::NormalizeSlashes). Paths have the form mount name, ":", rest; a
// path without a mount name means the "content" mount.
#pragma once

#include "engine/core/TxString.h"

class TxPath : public TxString {
public:
    TxPath() = default;
    // Copies the text and normalises its separators.
    TxPath(const char* text);      // NOLINT: implicit on purpose
    TxPath(const TxString& text);  // NOLINT: implicit on purpose
    explicit TxPath(TxStringView text);

    // New string: a copy of a, then AppendComponent with b (no normalisation).
    static TxString Combine(TxStringView a, TxStringView b);
    // Appends b; a "/" goes between only when this string is non-empty and does
    // not end in "/", and b is empty or does not begin with "/". Does not
    // normalise.
    void AppendComponent(TxStringView b);

    // The one check that a name below a mount stays inside that mount, for
    // every caller that joins a name to a mount or a disk folder: false when
    // any component is "..", and when the name holds a NUL byte (the system
    // calls would cut the name there, after this check). "/" and "\" both separate components (the
    // original platform's paths use backslashes); leading separators mean
    // the mount's root ("cloud:/" is the root itself), and ":" is an
    // ordinary byte of a file name there, so neither leaves the mount.
    static bool StaysInside(TxStringView rest);
};
