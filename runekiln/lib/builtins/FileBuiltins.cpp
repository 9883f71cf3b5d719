#include "runekiln/lib/builtins/FileBuiltins.h"

#include <unistd.h>

#include <string>

#include "engine/core/TxStringView.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/system/TxDisplayManager.h"
#include "platform/dialogs/FileDialog.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/MountPath.h"

namespace gml {

namespace {

constexpr size_t kWorkingDirectoryCapacity = 1024;

HandlePool<IdRecord>* TextFilePool()
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? &registry->TextFiles() : nullptr;
}

// The handle's pool entry, or null for an id without one. Only a number is
// a handle: the Undefined a failed open answers would otherwise read as 0
// and reach whichever file holds slot 0.
IdRecord* HandleEntry(const GMLValue* handle)
{
    HandlePool<IdRecord>* pool = TextFilePool();
    if (!pool || !handle || value_tag(value_scalar(handle)) != ValueTag::Real) return nullptr;
    return pool->Get(arg_int(handle));
}

// The open slot behind a valid handle, or null.
FileHandle* OpenSlot(const GMLValue* handle)
{
    IdRecord* entry = HandleEntry(handle);
    FileHandleTable* table = FileHandleTable::Instance();
    return entry && table ? table->Get(entry->id) : nullptr;
}

GMLValue* OpenText(GMLValue* result, const GMLValue* name, int32_t mode)
{
    FileHandleTable* table = FileHandleTable::Instance();
    HandlePool<IdRecord>* pool = TextFilePool();
    if (!table || !pool) return value_clear(result);
    ArgText text(name);
    int32_t slot = table->Open(TxString(drop_leading_backslash(text.View())), mode);
    if (slot < 0) return value_clear(result);
    IdRecord* entry = pool->CreateAt(slot);
    entry->id = slot;
    return value_init_real(result, static_cast<double>(slot));
}

GMLValue* ShowDialog(GMLValue* result, bool save, const GMLValue* filter, const GMLValue* name)
{
    TxPointer<TxGraphicsContext> context;
    if (TxDisplayManager* displays = TxDisplayManager::Instance()) context = displays->GetContext(0);
    if (context) context->SetCursorMode(true, false);

    ArgText filterText(filter);
    ArgText nameText(name);
    platform::FileDialogRequest request =
        platform::MakeFileDialogRequest(save, filterText.View().ToWide(), nameText.View().ToWide());

    char directory[kWorkingDirectoryCapacity];
    bool haveDirectory = getcwd(directory, sizeof directory) != nullptr;
    platform::WString chosen;
    bool picked = platform::GetFileDialogProvider().Show(request, chosen);
    if (haveDirectory) (void)chdir(directory);
    // The key or click that closed the dialog is not the game's, and the
    // cursor is the one the input wants (hidden and held while the player
    // aims).
    if (InputManager* input = InputManager::Instance()) {
        input->LeaveDialogPresses();
        input->ApplyCursorMode();
    }
    // A cancelled dialog gives the empty string, not the default name.
    if (!picked) chosen.clear();
    value_init_string(result, TxString(chosen));
    return result;
}

}  // namespace

GMLValue* file_text_open_read(GMLValue* result, const GMLValue* name) { return OpenText(result, name, 0); }

GMLValue* file_text_open_write(GMLValue* result, const GMLValue* name) { return OpenText(result, name, 1); }

GMLValue* file_text_close(GMLValue* result, const GMLValue* handle)
{
    IdRecord* entry = HandleEntry(handle);
    if (entry) {
        if (FileHandleTable* table = FileHandleTable::Instance()) table->Close(entry->id);
        TextFilePool()->Free(arg_int(handle));
    }
    return value_init_real(result, 0.0);
}

GMLValue* file_text_eof(GMLValue* result, const GMLValue* handle)
{
    IdRecord* entry = HandleEntry(handle);
    if (!entry) return value_init_real(result, 0.0);
    FileHandle* slot = OpenSlot(handle);
    // A handle whose file never opened has nothing to read: it is at its end,
    // so a loop that reads until the end stops.
    return value_init_real(result, !slot || slot->AtEnd() ? 1.0 : 0.0);
}

GMLValue* file_text_read_string(GMLValue* result, const GMLValue* handle)
{
    FileHandle* slot = OpenSlot(handle);
    value_init_string(result, slot ? slot->ReadString() : TxString());
    return result;
}

GMLValue* file_text_readln(GMLValue* result, const GMLValue* handle)
{
    if (FileHandle* slot = OpenSlot(handle)) (void)slot->ReadLine();
    return value_init_real(result, 0.0);
}

GMLValue* file_text_write_string(GMLValue* result, const GMLValue* handle, const GMLValue* value)
{
    if (FileHandle* slot = OpenSlot(handle)) {
        ArgText text(value);
        slot->WriteString(text.View());
    }
    return value_init_real(result, 0.0);
}

GMLValue* file_text_writeln(GMLValue* result, const GMLValue* handle)
{
    if (FileHandle* slot = OpenSlot(handle)) slot->WriteLine();
    return value_init_real(result, 0.0);
}

GMLValue* get_open_filename(GMLValue* result, const GMLValue* filter, const GMLValue* name)
{
    return ShowDialog(result, false, filter, name);
}

GMLValue* get_save_filename(GMLValue* result, const GMLValue* filter, const GMLValue* name)
{
    return ShowDialog(result, true, filter, name);
}

}  // namespace gml
