// The file built-ins' table of open files, as seen by the whole-file reads
// and writes of the runtime (memory buffers). Files are named as the file
// built-ins name them ("system:..." engine paths, anything else under the
// save folder). Slots are small integers; -1 means no slot.
//
// The table is installed by whoever owns the file built-ins; without one,
// no file exists and nothing can be opened.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"

namespace gml {

class FileHandleTable {
public:
    static constexpr int32_t kModeRead = 2;
    static constexpr int32_t kModeWrite = 3;

    virtual ~FileHandleTable() = default;

    static FileHandleTable* Instance() { return s_instance; }
    static void SetInstance(FileHandleTable* table) { s_instance = table; }

    virtual bool Exists(const TxString& name) = 0;
    // Opens the file in mode 2 (read) or 3 (write); the slot, or -1.
    virtual int32_t Open(const TxString& name, int32_t mode) = 0;
    // Size in bytes of the file open in the slot; 0 for a slot not open.
    virtual int32_t Size(int32_t slot) = 0;
    // Copies up to n bytes; returns the number copied.
    virtual int32_t Read(int32_t slot, void* destination, int32_t n) = 0;
    // Writes n bytes; returns the number written.
    virtual int32_t Write(int32_t slot, const void* source, int32_t n) = 0;
    virtual void Close(int32_t slot) = 0;

private:
    static inline FileHandleTable* s_instance = nullptr;
};

}  // namespace gml
