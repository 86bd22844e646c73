#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Little-endian fields of file headers; the caller has checked that they lie inside `bytes`.
inline uint16_t read_le16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline uint32_t read_le32(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8
        | static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

inline int32_t read_le32_signed(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int32_t>(read_le32(bytes, at));
}

}
