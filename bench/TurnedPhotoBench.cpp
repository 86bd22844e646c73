// Photos of today made ready for the 140 × 226 frame: the 24-megapixel camera photo turned
// by an EXIF orientation tag (compare BM_CameraPhotoIntoFrame: it should cost the same),
// and a 48-megapixel screenshot-sized PNG, with the memory its decoding takes at its peak.
//
// The PNG figure is meaningful run on its own: --benchmark_filter=BM_LargePng.

#include "bench/CameraPhoto.h"
#include "bench/FrameDrawing.h"
#include "platform/PictureDecoder.h"

#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int frame_width = 140;
constexpr int frame_height = 226;

// The camera photo with an APP1 block right after its SOI saying "orientation 6".
const std::vector<uint8_t>& turned_camera_photo()
{
    static const std::vector<uint8_t> file = [] {
        std::vector<uint8_t> jpeg = bench::camera_jpeg(6000, 4000);
        const std::vector<uint8_t> app1 { 0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,
                                          'I', 'I', 42, 0, 8, 0, 0, 0,  // TIFF header
                                          1, 0,                          // one entry:
                                          0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, // orientation 6
                                          0, 0, 0, 0 };
        jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
        return jpeg;
    }();
    return file;
}

// 8000 × 6000 RGB, shaded so that it compresses as a real picture would.
const std::vector<uint8_t>& large_png()
{
    static const std::vector<uint8_t> file = [] {
        GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 8000, 6000);
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
        for (int y = 0; y < 6000; ++y)
            for (int x = 0; x < 8000; ++x) {
                guint8* p = pixels + static_cast<size_t>(y) * stride + x * 3;
                p[0] = static_cast<guint8>(x / 32);
                p[1] = static_cast<guint8>(y / 24);
                p[2] = static_cast<guint8>((x / 97 + y / 61) % 2 * 120);
            }
        gchar* buffer = nullptr;
        gsize size = 0;
        gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", nullptr, "compression", "1", nullptr);
        g_object_unref(pixbuf);
        std::vector<uint8_t> bytes(buffer, buffer + size);
        g_free(buffer);
        return bytes;
    }();
    return file;
}

long status_kib(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// The most memory `work` takes above what the process holds already, in MB: run in a
// child, whose high-water mark is reset to where it starts.
double peak_extra_mb(const std::function<void()>& work)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = status_kib("VmRSS:");
        work();
        const long extra = status_kib("VmHWM:") - before;
        (void)!write(out[1], &extra, sizeof extra);
        _exit(0);
    }
    long extra = -1;
    close(out[1]);
    (void)!read(out[0], &extra, sizeof extra);
    close(out[0]);
    waitpid(child, nullptr, 0);
    return static_cast<double>(extra) / 1024;
}

void into_frame(benchmark::State& state, const std::vector<uint8_t>& file)
{
    auto decode = [&] {
        auto picture = platform::decode_picture(file, frame_width, frame_height);
        if (!picture)
            return false;
        auto frame = bench::draw_in_frame(picture->frames[0].image, frame_width, frame_height);
        benchmark::DoNotOptimize(frame->get_data());
        return true;
    };
    for (auto _ : state) {
        if (!decode()) {
            state.SkipWithError("the photo did not decode");
            return;
        }
    }
    state.counters["photo_MB"] = static_cast<double>(file.size()) / 1e6;
    state.counters["peak_extra_MB"] = peak_extra_mb([&] { decode(); });
}

void BM_TurnedCameraPhotoIntoFrame(benchmark::State& state)
{
    into_frame(state, turned_camera_photo());
}
BENCHMARK(BM_TurnedCameraPhotoIntoFrame)->Unit(benchmark::kMillisecond);

void BM_LargePngIntoFrame(benchmark::State& state)
{
    into_frame(state, large_png());
}
BENCHMARK(BM_LargePngIntoFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}
