// The one reader and writer of every binary format the program keeps: the
// archive directory, the save-data store, the leaderboard store, the Steam
// stand-in's files, the window settings, the configuration table, the
// language tables, the script runtime's memory buffers, and every table
// reader to come. All fields are little-endian whatever the host.
//
// Reading
//
//     platform::ByteReader in(bytes.data(), bytes.size());   // or a ByteSource
//     uint32_t count = in.ReadU32();
//     if (!in.Fits(count, kSmallestRecord)) return false;    // before allocating
//     for (uint32_t i = 0; i < count; ++i) {
//         std::string name = in.ReadSizedString(kMaxName);   // u32 length + bytes
//         int32_t value = in.ReadI32();
//         ...
//     }
//     if (in.Failed() || in.Remaining() != 0) return false;
//
// A reader never reads outside its bytes. The first read that asks for more
// than Remaining() fails: it gives zeros (an empty string, zero-filled
// bytes), consumes nothing more, and the reader stays failed: every later
// read fails the same way and Remaining() is 0 from then on. So a parser may
// read a whole record and test Failed() once, and a truncated or corrupt
// file can never make it read out of bounds or allocate from a count it
// cannot hold. Fail() marks the reader failed by hand (a bad magic number,
// a value out of range), so one flag answers for the whole parse.
//
// The bytes come from memory (a span, never copied) or from a ByteSource:
// a stream that knows how many bytes it can still give (see
// engine/files/TxStreamByteSource.h for the engine's streams). Either way the
// same checks apply.
//
// Writing
//
//     std::vector<uint8_t> out;
//     platform::ByteWriter w(out);               // grows the vector
//     w.WriteU32(kMagic);
//     w.WriteSizedString(name);                  // u32 length + bytes
//
//     uint8_t area[16];
//     platform::ByteWriter fixed(area, sizeof area);  // never grows
//
// A writer over a fixed area refuses a write that does not fit: nothing of
// it is written, the writer is failed and refuses every later write, so a
// record is never left with a field missing from its middle. A writer over
// a vector only fails past its size limit (by default none).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bytes a ByteReader takes from a stream.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Bytes the source can still give.
    virtual uint64_t Remaining() = 0;
    // Copies count bytes (never more than Remaining()); false when the
    // source delivered fewer.
    virtual bool Take(void* destination, size_t count) = 0;
    // Passes over count bytes (never more than Remaining()); false when it
    // could not. By default the bytes are taken and dropped.
    virtual bool Pass(uint64_t count);
};

class ByteReader {
public:
    // A reader with no bytes: every read fails.
    ByteReader() = default;
    ByteReader(const void* data, size_t size);
    explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}
    // Reads from the source's current position up to its end. The source
    // must outlive the reader.
    explicit ByteReader(ByteSource& source) : source_(&source) {}

    uint8_t ReadU8();
    uint16_t ReadU16();
    int16_t ReadI16();
    uint32_t ReadU32();
    int32_t ReadI32();
    uint64_t ReadU64();
    int64_t ReadI64();
    float ReadF32();
    double ReadF64();

    // count bytes into destination; false (destination zero-filled) when
    // they are not all there.
    bool ReadBytes(void* destination, size_t count);
    // count bytes as a string; empty when they are not all there.
    std::string ReadString(size_t count);
    // A u32 length followed by that many bytes. A length above maxLength
    // fails the reader like a truncation.
    std::string ReadSizedString(uint32_t maxLength = UINT32_MAX);
    // Passes over count bytes; false when they are not all there.
    bool Skip(uint64_t count);

    // Whether count more bytes can be read.
    bool Has(uint64_t count) { return count <= Remaining(); }
    // Whether count records of at least recordBytes bytes each can be read:
    // the check a stored count gets before anything is allocated for it.
    bool Fits(uint64_t count, uint64_t recordBytes);

    // Bytes left to read; 0 once the reader failed.
    uint64_t Remaining();
    // Bytes read so far.
    uint64_t Position() const { return position_; }
    bool Failed() const { return failed_; }
    // Marks the reader failed: nothing more is read.
    void Fail() { failed_ = true; }

private:
    bool Take(void* destination, size_t count);

    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    ByteSource* source_ = nullptr;
    uint64_t position_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    // Writes into a fixed area that it never grows.
    ByteWriter(void* area, size_t size) : area_(static_cast<uint8_t*>(area)), capacity_(area ? size : 0) {}
    explicit ByteWriter(std::span<uint8_t> area) : ByteWriter(area.data(), area.size()) {}
    // Appends to the vector, which holds at most maxSize bytes.
    explicit ByteWriter(std::vector<uint8_t>& out, size_t maxSize = SIZE_MAX) : vector_(&out), capacity_(maxSize) {}

    bool WriteU8(uint8_t value);
    bool WriteU16(uint16_t value);
    bool WriteI16(int16_t value) { return WriteU16(static_cast<uint16_t>(value)); }
    bool WriteU32(uint32_t value);
    bool WriteI32(int32_t value) { return WriteU32(static_cast<uint32_t>(value)); }
    bool WriteU64(uint64_t value);
    bool WriteI64(int64_t value) { return WriteU64(static_cast<uint64_t>(value)); }
    bool WriteF32(float value);
    bool WriteF64(double value);
    bool WriteBytes(const void* source, size_t count);
    // A u32 length followed by the bytes, written together or not at all; a
    // text longer than UINT32_MAX bytes is refused like a write that does
    // not fit.
    bool WriteSizedString(std::string_view text);
    // Overwrites count bytes at offset inside the area (a fixed writer) or
    // inside what was already written (a vector writer); false, nothing
    // changed, outside it. Does not fail the writer.
    bool WriteAt(size_t offset, const void* source, size_t count);

    // Bytes written so far.
    size_t Position() const;
    // Bytes that can still be written.
    size_t Remaining() const;
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }

private:
    uint8_t* area_ = nullptr;
    std::vector<uint8_t>* vector_ = nullptr;
    size_t capacity_ = 0;
    size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace platform
