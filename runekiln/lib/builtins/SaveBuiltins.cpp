/*
 * Script built-ins that answer from the save manager's buffers first and from the file system
 * second. file_delete and file_exists ask BufferOf for a buffer and reach for the file only when
 * there is none, while the directory functions go to the file system directly. The file-name
 * iterator keeps one listing for the whole process: file_find_first replaces it, file_find_next
 * advances it and file_find_reset drops it, so two searches cannot be interleaved.
 */
#include "runekiln/lib/builtins/SaveBuiltins.h"

#include "engine/files/TxDirectory.h"
#include "engine/files/TxFile.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/storage/MountPath.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace gml {

namespace {

TxPointer<TxDirectory>& Listing()
{
    static TxPointer<TxDirectory> listing;
    return listing;
}

SaveBuffer* BufferOf(TxStringView name)
{
    // Null while there is no save manager, so the callers fall through to the file system.
    RKSaveManager* saves = RKSaveManager::Instance();
    return saves ? saves->GetBuffer(TxString(name)) : nullptr;
}

GMLValue* NameResult(GMLValue* result, const TxDirectoryEntry& entry)
{
    value_init_string(result, entry.found ? entry.name : TxString());
    return result;
}

}  // namespace

GMLValue* file_delete(GMLValue* result, const GMLValue* name)
{
    ArgText text(name);
    if (SaveBuffer* buffer = BufferOf(text.View())) {
        buffer->present = 0;
        return value_init_real(result, 0.0);
    }
    TxString path;
    // A name that savedata_path rejects deletes nothing; the result is 0 either way.
    if (savedata_path(drop_leading_backslash(text.View()), path)) TxFile::Delete(path);
    return value_init_real(result, 0.0);
}

GMLValue* file_exists(GMLValue* result, const GMLValue* name)
{
    ArgText text(name);
    if (SaveBuffer* buffer = BufferOf(text.View())) return value_init_real(result, buffer->present ? 1.0 : 0.0);
    TxString path;
    bool exists = savedata_path(drop_leading_backslash(text.View()), path) && TxFile::Exists(path);
    return value_init_real(result, exists ? 1.0 : 0.0);
}

GMLValue* directory_create(GMLValue* result, const GMLValue* name)
{
    ArgText text(name);
    TxString path;
    if (savedata_path(text.View(), path) && !TxDirectory::Exists(path)) TxDirectory::Create(path, true);
    return value_init_real(result, 0.0);
}

GMLValue* directory_exists(GMLValue* result, const GMLValue* name)
{
    ArgText text(name);
    TxString path;
    bool exists = savedata_path(text.View(), path) && TxDirectory::Exists(path);
    return value_init_real(result, exists ? 1.0 : 0.0);
}

GMLValue* file_find_first(GMLValue* result, const GMLValue* mask, const GMLValue* attributes)
{
    ArgText text(mask);
    TxString whole(text.View());
    int32_t slash = whole.FindLastChar('/');
    int32_t backslash = whole.FindLastChar('\\');
    // The later of the two separators splits the mask: in a/b\c.ini they stand at 1 and 3, so the
    // directory is a/b and the pattern c.ini. With neither, split is -1, the directory is empty
    // and the whole mask is the pattern.
    int32_t split = slash > backslash ? slash : backslash;
    TxString directory(whole.Substr(0, split < 0 ? 0 : split));
    TxString pattern(whole.Substr(split + 1));
    directory.NormalizeSlashes();

    TxPointer<TxDirectory>& listing = Listing();
    listing = TxDirectory::Open(directory, pattern, kTxListFiles);
    if (!listing) return NameResult(result, TxDirectoryEntry());
    return NameResult(result, listing->First());
}

GMLValue* file_find_next(GMLValue* result)
{
    TxPointer<TxDirectory>& listing = Listing();
    if (!listing) return NameResult(result, TxDirectoryEntry());
    return NameResult(result, listing->Next());
}

void file_find_reset() { Listing() = TxPointer<TxDirectory>(); }

}  // namespace gml
