#include "platform/JpegDecoder.h"

#include "platform/ImageReducer.h"
#include "platform/PictureLimits.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {

namespace {

// A progressive file can carry any number of scans, each of which revisits the whole
// image; real encoders write about ten. Both the count and the work they add up to are
// bounded: 2 Gi pixels visited is some 20 scans of a 100-megapixel photo.
constexpr int max_jpeg_scans = 256;
constexpr int64_t max_jpeg_scan_pixels = int64_t { 2 } << 30;

// Memory libjpeg may take for its own buffers (a progressive image keeps all its
// coefficients, 3 bytes a pixel in the usual 4:2:0 colour); beyond it libjpeg fails
// instead of allocating.
constexpr long max_jpeg_work_memory = 256L << 20;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings and trace messages are never printed, and warnings are not failures: a file
// that ends early, or whose data is damaged, shows what it holds with grey where data is
// missing, as in every viewer. The budgets bound what a file of nothing can cost.
void on_message(j_common_ptr, int) { }

void on_output_message(j_common_ptr) { }

void on_progress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    const int64_t scans = decompress->input_scan_number;
    if (scans > max_jpeg_scans
        || scans * decompress->image_width * decompress->image_height > max_jpeg_scan_pixels)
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

// The n of the smallest scale n/8 whose output covers box_width × box_height.
int scale_eighths(int width, int height, int box_width, int box_height)
{
    if (box_width <= 0 || box_height <= 0)
        return 8;
    // libjpeg's output size at n/8 is the scaled size rounded up.
    auto scaled = [](int64_t size, int n) { return (size * n + 7) / 8; };
    for (int n = 1; n < 8; ++n) {
        if (scaled(width, n) >= box_width && scaled(height, n) >= box_height)
            return n;
    }
    return 8;
}

// Holds no C++ object of its own, so that the jump out of libjpeg skips no destructor;
// `reducer` belongs to the caller and is made once the size is known.
bool decode_into(std::span<const uint8_t> bytes, int box_width, int box_height, std::optional<ImageReducer>& reducer)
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

    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    const bool cmyk = info.num_components == 4;
    if ((info.num_components != 1 && info.num_components != 3 && !cmyk)
        || !fits_budget(info.image_width, info.image_height, max_jpeg_source_pixels)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = static_cast<unsigned>(scale_eighths(static_cast<int>(info.image_width),
                                                         static_cast<int>(info.image_height), box_width, box_height));
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);

    // Rows go to the reducer as they decode: the picture is never held at its decoded size,
    // and what is kept must fit the budget of a whole picture.
    if (!fits_picture_budget(reduced_length(static_cast<int>(info.output_width), box_width),
                             reduced_length(static_cast<int>(info.output_height), box_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    reducer.emplace(static_cast<int>(info.output_width), static_cast<int>(info.output_height), box_width, box_height);
    jpeg_start_decompress(&info);
    const auto pool = reinterpret_cast<j_common_ptr>(&info);
    JSAMPARRAY rgba_row = (*info.mem->alloc_sarray)(pool, JPOOL_IMAGE, info.output_width * 4, 1);
    JSAMPARRAY cmyk_row = cmyk ? (*info.mem->alloc_sarray)(pool, JPOOL_IMAGE, info.output_width * 4, 1) : nullptr;
    const bool inverted = info.saw_Adobe_marker;

    while (info.output_scanline < info.output_height) {
        if (jpeg_read_scanlines(&info, cmyk ? cmyk_row : rgba_row, 1) != 1)
            fail(pool);
        if (cmyk && reducer->takes_next_row())
            cmyk_row_to_rgba(cmyk_row[0], rgba_row[0], info.output_width, inverted);
        reducer->add_row(rgba_row[0]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

std::optional<Image> decode_jpeg(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    if (bytes.empty())
        return std::nullopt;
    std::optional<ImageReducer> reducer;
    if (!decode_into(bytes, box_width, box_height, reducer))
        return std::nullopt;
    return reducer->finish();
}

}
