/*
 * Builds a test JPEG in memory with libjpeg. It sets up the compressor, may add an EXIF
 * orientation block, writes synthetic rows one scanline at a time, and returns a copy of the
 * compressed bytes.
 */
#include "bench/CameraPhoto.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace bench {

std::vector<uint8_t> camera_jpeg(int width, int height, Chroma chroma, int orientation)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // jpeg_set_defaults samples luma 2 × 2 against chroma; setting luma to 1 × 1 gives every
    // component full resolution, which is 4:4:4.
    if (chroma == Chroma::Full)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts markers only after jpeg_start_compress and before the first scanline is
    // written.
    if (orientation != 1) {
        // "Exif", a little-endian TIFF header and one entry: tag 0x0112, a SHORT, the value.
        const JOCTET exif[] = { 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                0x12, 0x01, 3, 0, 1, 0, 0, 0, static_cast<JOCTET>(orientation), 0, 0, 0,
                                0, 0, 0, 0 };
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
    }

    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    uint32_t grain = 12345;
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            // The fixed seed makes every call with the same arguments produce the same file; the
            // noise below falls in -8..8.
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>((grain >> 16) % 17) - 8;
            // Blocks of 97 × 61 pixels alternately add 60 to red and take 60 from blue; for
            // example x = 100, y = 0 gives 100 / 97 = 1, so check is 60.
            const int check = ((x / 97 + y / 61) % 2) * 60;
            auto clamp = [](int v) { return static_cast<JSAMPLE>(v < 0 ? 0 : v > 255 ? 255 : v); };
            row[3 * x] = clamp(x * 200 / width + check + noise);
            row[3 * x + 1] = clamp(y * 200 / height + noise);
            row[3 * x + 2] = clamp(180 - check + noise);
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The size is final only after jpeg_finish_compress. The buffer from jpeg_mem_dest is the
    // caller's to free, so it is copied into the vector first.
    std::vector<uint8_t> file(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return file;
}

}
