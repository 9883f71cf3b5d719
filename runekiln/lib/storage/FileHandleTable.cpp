/*
 * Hands out the slots and passes calls on to them by number. Slot checks only the range, while Get
 * also asks that the slot is open; Size, Read and Write go through Get and give 0 when it finds
 * nothing. Exists and Delete work on names and use no slot.
 */
#include "runekiln/lib/storage/FileHandleTable.h"

#include "engine/files/TxFile.h"
#include "runekiln/lib/storage/MountPath.h"

namespace gml {

FileHandleTable::FileHandleTable()
{
    for (int32_t i = 0; i < kSlotCount; ++i) slots_[i].SetIndex(i);
}

FileHandleTable::~FileHandleTable()
{
    for (FileHandle& slot : slots_) slot.Close();
    // Only the table that is registered clears the pointer; destroying another one leaves it
    // alone.
    if (s_instance == this) s_instance = nullptr;
}

bool FileHandleTable::Create()
{
    if (s_instance) return false;
    s_instance = new FileHandleTable();
    return true;
}

bool FileHandleTable::Destroy()
{
    FileHandleTable* table = s_instance;
    if (!table) return false;
    // The pointer is cleared first, so Instance gives null while the slots are being closed.
    s_instance = nullptr;
    delete table;
    return true;
}

bool FileHandleTable::Exists(const TxString& name)
{
    TxString path;
    return savedata_path(name, path) && TxFile::Exists(path);
}

bool FileHandleTable::Delete(const TxString& name)
{
    TxString path;
    return savedata_path(name, path) && TxFile::Delete(path);
}

int32_t FileHandleTable::Open(const TxString& name, int32_t mode)
{
    for (int32_t tried = 0; tried < kSlotCount; ++tried) {
        int32_t index = cursor_;
        // The cursor moves on even when the slot is taken. With the cursor at 15 and slot 15 open,
        // it wraps to 0 and slot 0 is tried next.
        cursor_ = (cursor_ + 1) % kSlotCount;
        if (slots_[index].IsOpen()) continue;
        // If the file does not open, the slot stays closed and can be handed out again once the
        // cursor comes round.
        slots_[index].Open(name, mode);
        return index;
    }
    return -1;
}

FileHandle* FileHandleTable::Slot(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return &slots_[slot];
}

FileHandle* FileHandleTable::Get(int32_t slot)
{
    FileHandle* handle = Slot(slot);
    return handle && handle->IsOpen() ? handle : nullptr;
}

int32_t FileHandleTable::Size(int32_t slot)
{
    FileHandle* handle = Get(slot);
    return handle ? handle->Size() : 0;
}

int32_t FileHandleTable::Read(int32_t slot, void* destination, int32_t n)
{
    FileHandle* handle = Get(slot);
    return handle ? handle->Read(destination, n) : 0;
}

int32_t FileHandleTable::Write(int32_t slot, const void* source, int32_t n)
{
    FileHandle* handle = Get(slot);
    return handle ? handle->Write(source, n) : 0;
}

void FileHandleTable::Close(int32_t slot)
{
    if (FileHandle* handle = Slot(slot)) handle->Close();
}

}  // namespace gml
