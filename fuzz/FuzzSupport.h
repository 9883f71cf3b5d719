// What every fuzz target shares: the check that reports a broken invariant
// the way a sanitizer reports a fault (a message, then abort, which both
// libFuzzer and the regression runner treat as a finding), and a cursor that
// takes choices from the front of an input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Stops the run when the condition fails, naming it and where it is.
#define FUZZ_CHECK(condition)                                                                       \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                           \
        }                                                                                           \
    } while (false)

namespace fuzzsupport {

// Takes little-endian values from the front of the input; past its end
// every value is 0. Rest() is what was not taken.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte()
    {
        if (position_ >= size_) return 0;
        return data_[position_++];
    }
    uint32_t U32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return value;
    }
    double F64()
    {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const uint8_t* RestData() const { return data_ + (position_ < size_ ? position_ : size_); }
    size_t RestSize() const { return position_ < size_ ? size_ - position_ : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

}  // namespace fuzzsupport
