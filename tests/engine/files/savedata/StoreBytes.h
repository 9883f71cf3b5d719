// Builds save-data store bytes by hand and reads a store's contents back,
// for the tests of the in-memory mount and the save-data mount.
#pragma once

#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualMount.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace storetest {

inline std::string Le32(uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

inline std::string Record(const std::string& name, const std::string& data)
{
    return Le32(static_cast<uint32_t>(name.size())) + name + Le32(static_cast<uint32_t>(data.size())) + data;
}

inline const std::string kTerminator = Le32(0xDEADBEEF);

// A well-formed store: records in name order, then the terminator.
inline std::string Store(const std::map<std::string, std::string>& files)
{
    std::string out;
    for (const auto& [name, data] : files) out += Record(name, data);
    return out + kTerminator;
}

inline TxPointer<TxBuffer> BufferOf(const std::string& bytes)
{
    TxPointer<TxBuffer> buffer(new TxBuffer());
    buffer->Allocate(static_cast<uint32_t>(bytes.size()));
    if (!bytes.empty()) std::memcpy(buffer->Data(), bytes.data(), bytes.size());
    return buffer;
}

inline std::string BytesOf(const TxPointer<TxBuffer>& buffer)
{
    if (!buffer || buffer->Size() == 0) return std::string();
    return std::string(reinterpret_cast<const char*>(buffer->Data()), buffer->Size());
}

// The mount's whole contents, serialised.
inline std::string Serialized(TxVirtualMount& mount)
{
    TxPointer<TxBuffer> buffer(new TxBuffer());
    mount.Serialize(TxPointer<TxStream>(new TxBufferStream(buffer)));
    return BytesOf(buffer);
}

inline void Load(TxVirtualMount& mount, const std::string& bytes)
{
    mount.Deserialize(TxPointer<TxStream>(new TxBufferStream(BufferOf(bytes))));
}

}  // namespace storetest
