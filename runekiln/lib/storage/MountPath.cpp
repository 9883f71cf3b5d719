/*
 * Turns script file names into engine paths: the part after the mount prefix is checked for
 * containment first, and the output path is filled and normalised only once that check passes.
 */
#include "runekiln/lib/storage/MountPath.h"

#include "engine/core/TxPath.h"

namespace gml {

namespace {

constexpr char kSaveDataPrefix[] = "savedata:";
constexpr char kSystemPrefix[] = "system:";
constexpr int32_t kSystemPrefixLength = 7;

}  // namespace

bool mount_rest_is_contained(TxStringView rest) { return TxPath::StaysInside(rest); }

bool savedata_path(TxStringView name, TxString& path)
{
    // Emptied before name is read, so name must not be a view into path's own text.
    path = TxString();
    if (!mount_rest_is_contained(name)) return false;
    path = TxString::Concat(TxStringView(kSaveDataPrefix), name);
    path.NormalizeSlashes();
    return true;
}

bool file_slot_path(TxStringView name, TxString& path)
{
    // The + 1 asks for a byte after the prefix: a bare "system:" (7 bytes) is handled as a
    // savedata name.
    bool system = name.Length() >= kSystemPrefixLength + 1 &&
                  TxStringView(name.Data(), kSystemPrefixLength) == TxStringView(kSystemPrefix);
    if (!system) return savedata_path(name, path);
    path = TxString();
    if (!mount_rest_is_contained(TxStringView(name.Data() + kSystemPrefixLength, name.Length() - kSystemPrefixLength)))
        return false;
    path = TxString(name);
    path.NormalizeSlashes();
    return true;
}

TxStringView drop_leading_backslash(TxStringView name)
{
    if (name.Length() > 0 && name.Data()[0] == '\\') return TxStringView(name.Data() + 1, name.Length() - 1);
    return name;
}

}  // namespace gml
