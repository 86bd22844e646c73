/*
 * Builds photo files in memory from a test pixbuf. The compressed image data comes from gdk-pixbuf
 * (JPEG, WebP) or libheif (HEIC), while the EXIF orientation data and the whole of a TIFF are
 * assembled byte by byte. Small writers append integers to a std::string in little- or big-endian
 * order. tiff_structure lays out a TIFF header and one directory. The JPEG and WebP builders
 * splice an EXIF block made by exif_orientation_block into the encoder's output, and tiff_bytes
 * builds the pixel strip and its directory together.
 */
#include "tests/support/PhotoFiles.h"

#include "tests/support/Pixbufs.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

// Little-endian, as the "II" TIFF header and RIFF sizes need: 0x1234 appends 0x34 then 0x12.
void put16(std::string& bytes, uint16_t v)
{
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
}

// Low half first, so 8 becomes the bytes 08 00 00 00.
void put32(std::string& bytes, uint32_t v)
{
    put16(bytes, static_cast<uint16_t>(v));
    put16(bytes, static_cast<uint16_t>(v >> 16));
}

// Big-endian, as JPEG segment lengths are written: 0x1234 appends 0x12 then 0x34.
void put_be16(std::string& bytes, uint16_t v)
{
    bytes += static_cast<char>(v >> 8);
    bytes += static_cast<char>(v & 0xFF);
}

// The TIFF fields after the 8-byte header: a directory at offset 8 and what it points to.
struct TiffEntry {
    uint16_t tag, type;
    // value is written as the entry's last four bytes, so it either holds the data itself when it
    // fits or an offset from the start of the TIFF to where the data lies.
    uint32_t count, value;
};

// The layout is an 8-byte header, a 2-byte entry count, 12 bytes per entry and a 4-byte
// next-directory offset. Anything in after_directory therefore starts at offset 8 + 2 + 12n + 4,
// which is 26 for one entry. Offsets stored in entries must be computed against that.
std::string tiff_structure(const std::vector<TiffEntry>& entries, const std::string& after_directory = {})
{
    std::string bytes = "II";
    put16(bytes, 42);
    put32(bytes, 8);
    put16(bytes, static_cast<uint16_t>(entries.size()));
    for (const TiffEntry& e : entries) {
        put16(bytes, e.tag);
        put16(bytes, e.type);
        put32(bytes, e.count);
        put32(bytes, e.value); // a SHORT sits in the low, first, half in this byte order
    }
    // A next-directory offset of 0 ends the file after this single directory.
    put32(bytes, 0);
    return bytes + after_directory;
}

// A RIFF chunk, padded to an even length.
std::string chunk(const char* name, const std::string& payload)
{
    // The size field counts the payload without the pad byte. A 5-byte payload gives size 5 and a
    // 14-byte chunk: 8 header bytes, 5 payload bytes and 1 pad byte.
    std::string bytes(name, 4);
    put32(bytes, static_cast<uint32_t>(payload.size()));
    bytes += payload;
    if (payload.size() % 2)
        bytes += '\0';
    return bytes;
}

std::string riff_webp(const std::string& chunks)
{
    std::string bytes = "RIFF";
    // The RIFF size covers "WEBP" and the chunks but not the 8 bytes of "RIFF" and the size field
    // itself.
    put32(bytes, static_cast<uint32_t>(4 + chunks.size()));
    return bytes + "WEBP" + chunks;
}

}

std::string exif_orientation_block(int value)
{
    // Six heading bytes plus a 26-byte TIFF give 32 bytes in all; the orientation is one SHORT
    // stored inline.
    return std::string("Exif\0\0", 6) + tiff_structure({ { 0x0112, 3, 1, static_cast<uint32_t>(value) } });
}

std::string jpeg_bytes(GdkPixbuf* pixbuf, int orientation)
{
    std::string jpeg = encode_pixbuf(pixbuf, "jpeg", "95");
    if (orientation == 0)
        return jpeg;
    const std::string exif = exif_orientation_block(orientation);
    // The new APP1 segment is inserted right after the encoder's first two bytes (the JPEG
    // start-of-image marker). Its length counts the two length bytes and the EXIF data but not the
    // marker: 32 bytes of EXIF give a length of 34.
    std::string app1 = "\xFF\xE1";
    put_be16(app1, static_cast<uint16_t>(exif.size() + 2));
    return jpeg.substr(0, 2) + app1 + exif + jpeg.substr(2);
}

std::string webp_bytes(GdkPixbuf* pixbuf, int orientation)
{
    const std::string simple = encode_pixbuf(pixbuf, "webp", "100");
    if (orientation == 0)
        return simple;
    // The extended format: a VP8X chunk with the EXIF flag and the canvas size, the image
    // chunk of the simple file, then the EXIF chunk (raw TIFF, without its heading).
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    std::string vp8x;
    // 0x08 is the EXIF flag, and 0x10 is added only when the pixbuf has alpha. Three zero bytes
    // follow before the canvas size.
    vp8x += static_cast<char>(0x08 | (gdk_pixbuf_get_has_alpha(pixbuf) ? 0x10 : 0));
    vp8x += std::string(3, '\0');
    // Each side is stored minus one in three little-endian bytes, so a width of 640 is written as
    // 639, giving 7F 02 00.
    for (int side : { width - 1, height - 1 }) {
        vp8x += static_cast<char>(side & 0xFF);
        vp8x += static_cast<char>(side >> 8 & 0xFF);
        vp8x += static_cast<char>(side >> 16 & 0xFF);
    }
    // The simple file's first 12 bytes ("RIFF", size, "WEBP") are dropped, because riff_webp
    // writes a new heading whose size covers the added chunks.
    const std::string image_chunk = simple.substr(12);
    return riff_webp(chunk("VP8X", vp8x) + image_chunk + chunk("EXIF", exif_orientation_block(orientation).substr(6)));
}

std::string tiff_bytes(GdkPixbuf* pixbuf, int orientation)
{
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    std::string strip;
    for (int y = 0; y < height; ++y)
        strip.append(reinterpret_cast<const char*>(pixels) + static_cast<size_t>(y) * stride, width * channels);

    std::vector<TiffEntry> entries {
        { 0x0100, 4, 1, static_cast<uint32_t>(width) },
        { 0x0101, 4, 1, static_cast<uint32_t>(height) },
        { 0x0102, 3, static_cast<uint32_t>(channels), 0 }, // bits per sample: filled in below
        { 0x0103, 3, 1, 1 },                                // no compression
        { 0x0106, 3, 1, 2 },                                // RGB
        { 0x0111, 4, 1, 0 },                                // strip offset: filled in below
        { 0x0115, 3, 1, static_cast<uint32_t>(channels) },
        { 0x0116, 4, 1, static_cast<uint32_t>(height) },
        { 0x0117, 4, 1, static_cast<uint32_t>(strip.size()) },
        { 0x011C, 3, 1, 1 }, // chunky
    };
    if (orientation != 0)
        entries.push_back({ 0x0112, 3, 1, static_cast<uint32_t>(orientation) });
    if (channels == 4)
        entries.push_back({ 0x0152, 3, 1, 2 }); // unassociated alpha
    // The orientation and alpha entries were appended last, so sorting restores ascending tag
    // order, which TIFF readers expect.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.tag < b.tag; });
    // The count is taken after any pushes. For ten entries this is 8 + 2 + 120 + 4 = 134, so an
    // RGB file's three 8s occupy 134–139 and the strip starts at 140.
    const uint32_t directory_end = 8 + 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
    std::string bits;
    for (int i = 0; i < channels; ++i)
        put16(bits, 8);
    // Both offsets depend on directory_end, so they can only be filled in after the entry count is
    // final.
    for (TiffEntry& e : entries) {
        if (e.tag == 0x0102)
            e.value = channels <= 2 ? 8 : directory_end; // more than two SHORTs lie outside
        if (e.tag == 0x0111)
            e.value = directory_end + static_cast<uint32_t>(bits.size());
    }
    return tiff_structure(entries, bits + strip);
}

std::string heic_bytes(GdkPixbuf* pixbuf)
{
    // Held for the whole run: the HEIF loader's own heif_deinit would otherwise take
    // libheif's encoders away with the last reference.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    if (!initialised)
        throw std::runtime_error("libheif does not start");
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // Until the final frees, every error path goes through check, which releases whatever has been
    // made so far before throwing.
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    auto check = [&](heif_error error) {
        if (error.code != heif_error_Ok) {
            if (image)
                heif_image_release(image);
            if (encoder)
                heif_encoder_release(encoder);
            heif_context_free(context);
            throw std::runtime_error(std::string("cannot encode a HEIC: ") + error.message);
        }
    };
    check(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder));
    check(heif_encoder_set_lossy_quality(encoder, 100));
    check(heif_image_create(width, height, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image));
    check(heif_image_add_plane(image, heif_channel_interleaved, width, height, 8));
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const int row = width * (alpha ? 4 : 3);
    // libheif chooses its own plane stride, so rows are copied one by one from the pixbuf's
    // rowstride to the plane's. This relies on the pixbuf's bytes per pixel matching `row` /
    // width.
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + static_cast<size_t>(y) * stride,
                    gdk_pixbuf_read_pixels(pixbuf) + static_cast<size_t>(y) * gdk_pixbuf_get_rowstride(pixbuf), row);
    check(heif_context_encode_image(context, image, encoder, nullptr, nullptr));

    std::string bytes;
    heif_writer writer {};
    writer.writer_api_version = 1;
    // A capture-less lambda converts to the plain function pointer libheif wants; the std::string
    // arrives through the userdata argument and each piece is appended in order.
    writer.write = [](heif_context*, const void* data, size_t size, void* out) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return heif_error { heif_error_Ok, heif_suberror_Unspecified, "" };
    };
    check(heif_context_write(context, &writer, &bytes));
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

}
