/*
 * Implements the file callbacks over C stdio, with the FILE pointer as the handle.
 */
#include "platform/fmod/FmodFileCallbacks.h"

#include <cstdio>

namespace FMOD {

namespace {

Result StdOpen(const char* name, uint32_t* fileSize, void** handle)
{
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return kErrFileNotFound;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    // The size is reported in 32 bits, so larger files are refused. The last seek undoes the one
    // to the end, so reading starts at byte 0.
    if (size < 0 || size > 0xFFFFFFFFL || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return kErrFileBad;
    }
    *fileSize = static_cast<uint32_t>(size);
    *handle = file;
    return kOk;
}

Result StdClose(void* handle)
{
    std::fclose(static_cast<std::FILE*>(handle));
    return kOk;
}

Result StdRead(void* handle, void* buffer, uint32_t sizeBytes, uint32_t* bytesRead)
{
    size_t count = std::fread(buffer, 1, sizeBytes, static_cast<std::FILE*>(handle));
    *bytesRead = static_cast<uint32_t>(count);
    // A short count comes with kErrFileEof, and FileAccess still uses the bytes read.
    return count < sizeBytes ? kErrFileEof : kOk;
}

Result StdSeek(void* handle, uint32_t position)
{
    return std::fseek(static_cast<std::FILE*>(handle), static_cast<long>(position), SEEK_SET) == 0 ? kOk : kErrFileBad;
}

}  // namespace

FileCallbacks StandardFileCallbacks()
{
    // asyncRead stays null, which makes FileAccess read synchronously.
    FileCallbacks callbacks;
    callbacks.open = &StdOpen;
    callbacks.close = &StdClose;
    callbacks.read = &StdRead;
    callbacks.seek = &StdSeek;
    return callbacks;
}

}  // namespace FMOD
