#include "platform/JpegDecoder.h"

#include "platform/ExifOrientation.h"
#include "platform/PictureLimits.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {

namespace {

// A progressive file can carry any number of scans, each of which revisits the whole
// image; real encoders write about ten.
constexpr int max_jpeg_scans = 256;

// Memory libjpeg may take for its own buffers (a progressive image keeps all its
// coefficients); beyond it libjpeg fails instead of allocating.
constexpr long max_jpeg_work_memory = 512L << 20;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings and trace messages are never printed. Data that ends before the image does
// is a failure: libjpeg would go on with grey filler, so a header claiming huge
// dimensions with no data behind it would decode to a large picture of nothing.
void on_message(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        fail(info);
}

void on_output_message(j_common_ptr) { }

void on_progress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > max_jpeg_scans)
        fail(info);
}

// CMYK (libjpeg turns YCCK into CMYK) to RGB. Files with an Adobe marker, as Photoshop
// writes them, store the inks inverted (0 = full ink); the others store them plainly.
void cmyk_row_to_rgba(const JSAMPLE* cmyk, uint8_t* rgba, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Now 255 means no ink.
        rgba[0] = static_cast<uint8_t>((c * k + 127) / 255);
        rgba[1] = static_cast<uint8_t>((m * k + 127) / 255);
        rgba[2] = static_cast<uint8_t>((y * k + 127) / 255);
        rgba[3] = 255;
    }
}

// The n of the smallest scale n/8 whose output covers min_width × min_height.
int scale_eighths(int width, int height, int min_width, int min_height)
{
    if (min_width <= 0 || min_height <= 0)
        return 8;
    // libjpeg's output size at n/8 is the scaled size rounded up.
    auto scaled = [](int64_t size, int n) { return (size * n + 7) / 8; };
    for (int n = 1; n < 8; ++n) {
        if (scaled(width, n) >= min_width && scaled(height, n) >= min_height)
            return n;
    }
    return 8;
}

// The orientation tag of the first EXIF block among the saved APP1 markers.
Orientation exif_orientation(const jpeg_decompress_struct& info)
{
    static constexpr char heading[] = "Exif\0";
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= sizeof heading
            && std::memcmp(marker->data, heading, sizeof heading) == 0)
            return read_exif_orientation({ marker->data, marker->data_length });
    }
    return Orientation::Upright;
}

// Holds no C++ object of its own, so that the jump out of libjpeg skips no destructor;
// `image` belongs to the caller, and so does turning it upright as `orientation` says.
bool decode_into(std::span<const uint8_t> bytes, int min_width, int min_height, Image& image, Orientation& orientation)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress;

    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = fail;
    errors.base.emit_message = on_message;
    errors.base.output_message = on_output_message;
    progress.progress_monitor = on_progress;

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = max_jpeg_work_memory;
    info.progress = &progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);

    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    const bool cmyk = info.num_components == 4;
    if (info.num_components != 1 && info.num_components != 3 && !cmyk) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    // A photo shown turned must cover the box turned: its stored width covers the box's height.
    orientation = exif_orientation(info);
    const bool turned = swaps_sides(orientation);
    info.scale_num = static_cast<unsigned>(scale_eighths(static_cast<int>(info.image_width),
                                                         static_cast<int>(info.image_height),
                                                         turned ? min_height : min_width,
                                                         turned ? min_width : min_height));
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);

    if (!fits_picture_budget(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    // Reserved, not filled: rows are touched only as they decode, so a file that fails
    // early costs no more than it decoded.
    try {
        image.rgba.reserve(stride * info.output_height);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_start_decompress(&info);
    JSAMPARRAY cmyk_row = cmyk
        ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
        : nullptr;
    const bool inverted = info.saw_Adobe_marker;

    while (info.output_scanline < info.output_height) {
        image.rgba.resize(image.rgba.size() + stride); // within the reserved capacity
        uint8_t* out = image.rgba.data() + info.output_scanline * stride;
        if (cmyk) {
            if (jpeg_read_scanlines(&info, cmyk_row, 1) != 1)
                fail(reinterpret_cast<j_common_ptr>(&info));
            cmyk_row_to_rgba(cmyk_row[0], out, info.output_width, inverted);
        } else {
            JSAMPROW row = out;
            if (jpeg_read_scanlines(&info, &row, 1) != 1)
                fail(reinterpret_cast<j_common_ptr>(&info));
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

std::optional<Image> decode_jpeg(std::span<const uint8_t> bytes, int min_width, int min_height)
{
    if (bytes.empty())
        return std::nullopt;
    Image image;
    Orientation orientation = Orientation::Upright;
    if (!decode_into(bytes, min_width, min_height, image, orientation))
        return std::nullopt;
    if (orientation != Orientation::Upright)
        return apply_orientation(image, orientation);
    return image;
}

}
