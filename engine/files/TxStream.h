// The engine's polymorphic byte stream: every byte the engine reads or writes
// goes through it. Sizes and positions are 64-bit. Streams are shared
// objects, always held by a TxPointer<TxStream> or a handle to a derived type.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"

#include <cstdint>

class TxStream : public TxReferencedObject {
public:
    TxStream() = default;
    ~TxStream() override = default;

    // Copies up to count bytes into destination; returns the bytes read.
    virtual uint32_t Read(void* destination, uint32_t count) = 0;
    // Writes count bytes from source; returns the bytes written.
    virtual uint32_t Write(const void* source, uint32_t count) = 0;
    virtual uint64_t GetSize() = 0;
    // Moves to an absolute position.
    virtual void Seek(uint64_t position) = 0;
    virtual uint64_t Tell() = 0;
    // Blocks until the contents can be used; true when they can.
    virtual bool WaitUntilReady() { return true; }
    // True when the whole contents are in memory at GetData.
    virtual bool IsMemoryBacked() { return false; }
    // The contents when memory-backed, else null.
    virtual uint8_t* GetData() { return nullptr; }
    virtual bool HasBuffer() { return false; }
    // A second stream over the same contents with its own position; empty
    // when the stream cannot be cloned.
    virtual TxPointer<TxStream> Clone() { return TxPointer<TxStream>(); }
};
