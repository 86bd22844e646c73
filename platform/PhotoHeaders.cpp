#include "platform/PhotoHeaders.h"

#include "platform/LittleEndian.h"
#include "platform/TiffTags.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

uint32_t read_be32(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16
        | static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

uint32_t read_le24(std::span<const uint8_t> bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | static_cast<uint32_t>(bytes[at + 2]) << 16;
}

bool has_fourcc(std::span<const uint8_t> bytes, size_t at, const char* fourcc)
{
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, fourcc, 4) == 0;
}

// A chunk of a RIFF file: its four-letter name and its payload.
struct Chunk {
    size_t name;
    std::span<const uint8_t> payload;
};

// The chunks after "RIFF" size "WEBP", each padded to an even length; stops at the first
// one that does not fit.
template<typename Visit>
void for_each_webp_chunk(std::span<const uint8_t> file, Visit visit)
{
    if (!has_fourcc(file, 0, "RIFF") || !has_fourcc(file, 8, "WEBP"))
        return;
    size_t at = 12;
    while (file.size() - at >= 8) {
        const size_t length = read_le32(file, at + 4);
        if (length > file.size() - at - 8)
            return;
        if (!visit(Chunk { at, file.subspan(at + 8, length) }))
            return;
        at += 8 + length + (length & 1);
        if (at > file.size())
            return;
    }
}

struct HeifFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};

}

std::optional<PictureSize> png_size(std::span<const uint8_t> file)
{
    // Signature (8), IHDR length (4) and name (4), then width and height.
    if (file.size() < 24 || !has_fourcc(file, 12, "IHDR"))
        return std::nullopt;
    // The loader takes a file cut short for a whole picture with its missing rows blank:
    // a whole file runs chunk by chunk (length, name, data, CRC) to its IEND.
    for (size_t at = 8; file.size() - at >= 12;) {
        if (has_fourcc(file, at + 4, "IEND"))
            return PictureSize { read_be32(file, 16), read_be32(file, 20) };
        const size_t length = read_be32(file, at);
        if (length > file.size() - at - 12)
            break;
        at += 12 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> webp_size(std::span<const uint8_t> file)
{
    std::optional<PictureSize> size;
    for_each_webp_chunk(file, [&](const Chunk& chunk) {
        const auto p = chunk.payload;
        if (has_fourcc(file, chunk.name, "VP8X") && p.size() >= 10)
            size = PictureSize { read_le24(p, 4) + int64_t { 1 }, read_le24(p, 7) + int64_t { 1 } };
        // Frame tag (3), start code 9D 01 2A, then 14-bit width and height.
        else if (has_fourcc(file, chunk.name, "VP8 ") && p.size() >= 10 && p[3] == 0x9D && p[4] == 0x01 && p[5] == 0x2A)
            size = PictureSize { read_le16(p, 6) & 0x3FFF, read_le16(p, 8) & 0x3FFF };
        // Signature 2F, then 14-bit width - 1 and height - 1.
        else if (has_fourcc(file, chunk.name, "VP8L") && p.size() >= 5 && p[0] == 0x2F) {
            const uint32_t bits = read_le32(p, 1);
            size = PictureSize { (bits & 0x3FFF) + int64_t { 1 }, (bits >> 14 & 0x3FFF) + int64_t { 1 } };
        }
        return false; // only the first chunk tells
    });
    return size;
}

std::optional<PictureSize> tiff_size(std::span<const uint8_t> file)
{
    const auto width = find_tiff_entry(file, 0x0100);
    const auto height = find_tiff_entry(file, 0x0101);
    auto one_number = [](const std::optional<TiffEntry>& e) {
        return e && e->count == 1 && (e->type == tiff_short || e->type == tiff_long);
    };
    if (!one_number(width) || !one_number(height))
        return std::nullopt;
    return PictureSize { width->value, height->value };
}

std::optional<PictureSize> heif_size(std::span<const uint8_t> file)
{
    // One reference held for the whole run, so that the loader's heif_deinit after each
    // picture does not take libheif's plugins down and up again.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    if (!initialised)
        return std::nullopt;
    std::unique_ptr<heif_context, HeifFree> context(heif_context_alloc());
    if (!context
        || heif_context_read_from_memory_without_copy(context.get(), file.data(), file.size(), nullptr).code
            != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image_handle, HeifFree> handle(primary);
    return PictureSize { heif_image_handle_get_width(primary), heif_image_handle_get_height(primary) };
}

std::span<const uint8_t> webp_exif(std::span<const uint8_t> file)
{
    std::span<const uint8_t> exif;
    for_each_webp_chunk(file, [&](const Chunk& chunk) {
        if (has_fourcc(file, chunk.name, "EXIF"))
            exif = chunk.payload;
        return exif.empty();
    });
    return exif;
}

}
