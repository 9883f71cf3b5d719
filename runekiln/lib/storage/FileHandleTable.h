// The table of the 16 files scripts may hold open at once. Files are named
// as the file built-ins name them ("system:..." engine paths, anything else
// under the save folder); a slot is an index 0..15, -1 meaning no slot.
// Slots are handed out round-robin from a cursor.
//
// The table is a process-wide object made by the loader's manager stage.
// The whole-file reads and writes of the runtime (memory buffers) reach it
// through the virtual operations below, which tests may replace.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "runekiln/lib/storage/FileHandle.h"

namespace gml {

class FileHandleTable {
public:
    static constexpr int32_t kSlotCount = 16;
    // Modes of the whole-file read and write.
    static constexpr int32_t kModeRead = 2;
    static constexpr int32_t kModeWrite = 3;

    FileHandleTable();
    // Closes every slot still open.
    virtual ~FileHandleTable();
    FileHandleTable(const FileHandleTable&) = delete;
    FileHandleTable& operator=(const FileHandleTable&) = delete;

    static FileHandleTable* Instance() { return s_instance; }
    static void SetInstance(FileHandleTable* table) { s_instance = table; }
    // Makes the process-wide table when there is none; false when one exists.
    static bool Create();
    // Deletes the process-wide table; false when there was none.
    static bool Destroy();

    // "savedata:" + name is an existing file (no "system:" handling).
    virtual bool Exists(const TxString& name);
    // Takes the first slot that is not open, starting at the cursor (which
    // moves past every slot tried), and opens the file in it. The slot is
    // returned even when the file did not open (it then stays closed); -1
    // when all 16 slots are open.
    virtual int32_t Open(const TxString& name, int32_t mode);
    // Size of the file open in the slot; 0 for a slot not open.
    virtual int32_t Size(int32_t slot);
    // Reads up to n bytes; the number read.
    virtual int32_t Read(int32_t slot, void* destination, int32_t n);
    // Writes n bytes; the number written.
    virtual int32_t Write(int32_t slot, const void* source, int32_t n);
    // Closes the slot (nothing for an index outside the table).
    virtual void Close(int32_t slot);

    // Deletes "savedata:" + name.
    bool Delete(const TxString& name);
    // The slot when it is open, else null.
    FileHandle* Get(int32_t slot);
    // The slot whatever its state; null outside the table.
    FileHandle* Slot(int32_t slot);
    int32_t Cursor() const { return cursor_; }

private:
    static inline FileHandleTable* s_instance = nullptr;

    int32_t cursor_ = 0;
    FileHandle slots_[kSlotCount];
};

}  // namespace gml
