/*
 * Times photo loads done the way the picture box does them against libjpeg-turbo decoding at 1/8
 * on its own. add_photo_figures makes each test photo and alternates timed runs of both. For
 * 48-megapixel photos it also measures peak memory by starting this same program again with
 * "--peak-rise", which reaches measure_peak_rise in a fresh process, so one load's memory cannot
 * hide another's.
 */
#include "bench/PhotoFigures.h"

#include "bench/CameraPhoto.h"
#include "bench/FrameDrawing.h"
#include "bench/ProcessMemory.h"
#include "bench/TemporaryFile.h"
#include "platform/PictureDecoder.h"

#include <jpeglib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cstdio>
#include <unistd.h>

namespace bench {

namespace {

constexpr int frame_width = 140;
constexpr int frame_height = 226;

struct Photo {
    const char* name;
    int width;
    int height;
    Chroma chroma;
    int orientation; // 6: stored lying on its side, shown upright
};

// Each photo gets a time row; only the 8000 × 6000 ones, 48,000,000 pixels, also get a peak-memory
// row.
constexpr Photo photos[] = {
    { "photo 24MP 4:2:0", 6000, 4000, Chroma::Halved, 1 },
    { "photo 24MP 4:2:0 turned", 6000, 4000, Chroma::Halved, 6 },
    { "photo 24MP 4:4:4", 6000, 4000, Chroma::Full, 1 },
    { "photo 48MP 4:2:0", 8000, 6000, Chroma::Halved, 1 },
    { "photo 48MP 4:4:4", 8000, 6000, Chroma::Full, 1 },
};

// As the picture box does it: decoded at the smallest scale that covers the frame, then drawn
// stretched into it. Whether it worked.
bool load_into_frame(const std::vector<uint8_t>& file)
{
    auto picture = platform::decode_picture(file, frame_width, frame_height);
    if (!picture)
        return false;
    auto frame = draw_in_frame(picture->frames[0].image, frame_width, frame_height);
    // A null data pointer means the frame surface could not be made.
    return frame->get_data() != nullptr;
}

// libjpeg-turbo alone, decoding at 1/8 scale into one buffer of rows; the bytes of that buffer.
std::size_t bare_eighth_decode(const std::vector<uint8_t>& file)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    // 1/8 is libjpeg's smallest scale: an 8000 × 6000 photo comes out 1000 × 750, which is
    // 3,000,000 bytes at 4 bytes per pixel.
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    std::vector<JSAMPLE> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels.size();
}

double ms_of(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// How far loading the photo in `file` raises the peak resident memory of a fresh process
// (this program run with "--peak-rise"), in MiB; nothing if it fails.
std::optional<double> peak_rise_mib(const char* loader, const std::string& file)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The program path and the file path are single-quoted for the shell.
    const std::string command = "'" + self + "' --peak-rise " + loader + " '" + file + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    long rise = -1;
    const bool read_it = std::fscanf(child, "%ld", &rise) == 1;
    const bool ended_well = pclose(child) == 0;
    // The child prints KiB, so dividing by 1024 gives MiB; a failed start, a bad exit or a
    // negative rise yields nothing.
    return read_it && ended_well && rise >= 0 ? std::optional(rise / 1024.0) : std::nullopt;
}

}

int measure_peak_rise(const std::string& loader, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.empty())
        return 1;
    // The peak minus the resident size before the load is what this one load added in a process
    // that has done nothing else since.
    const long before = resident_kib(getpid());
    // "bare" picks the plain libjpeg decode; any other loader name takes the picture box's path.
    const bool worked = loader == "bare" ? bare_eighth_decode(file) > 0 : load_into_frame(file);
    if (!worked)
        return 1;
    std::printf("%ld\n", peak_resident_kib(getpid()) - before);
    return 0;
}

void add_photo_figures(FigureTable& table, int runs)
{
    for (const Photo& photo : photos) {
        const std::vector<uint8_t> file = camera_jpeg(photo.width, photo.height, photo.chroma, photo.orientation);
        Samples ours, bare;
        bool failed = false;
        // Bare and ours alternate within each run, so a slow spell of the machine falls on both.
        for (int i = 0; i < runs; ++i) {
            bare.add(ms_of([&] { bare_eighth_decode(file); }));
            // Once a load has failed, later runs skip it, since the photo will be reported missing
            // anyway.
            ours.add(ms_of([&] { failed = failed || !load_into_frame(file); }));
        }
        if (failed) {
            table.missing(photo.name, "the photo did not load");
            continue;
        }
        // Ours passes when its median is at most 1.15 times the median of the bare decode.
        table.add(photo.name, "ms", ours, bare, { Target::Kind::RatioAtMost, 1.15 });

        if (photo.width * photo.height < 48'000'000)
            continue;
        // The scaled decode and the frame's image are all the load needs to hold at once.
        const double allowed = (bare_eighth_decode(file) + frame_width * frame_height * 4.0) / (1024 * 1024);
        const TemporaryFile saved(file);
        Samples our_peak, bare_peak;
        // A photo that could not be saved leaves both sample sets empty, so add reports the row as
        // not measured.
        for (int i = 0; saved.ready() && i < runs; ++i) {
            if (auto rise = peak_rise_mib("bare", saved.path()))
                bare_peak.add(*rise);
            if (auto rise = peak_rise_mib("ours", saved.path()))
                our_peak.add(*rise);
        }
        table.add(std::string(photo.name) + " peak", "MiB", our_peak, bare_peak, { Target::Kind::ValueAtMost, allowed });
    }
}

}
