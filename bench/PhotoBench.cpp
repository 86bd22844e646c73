// A 24-megapixel camera photo made ready for the 140 × 226 composer frame: decoded at the
// smallest DCT scale that covers the frame, as the picture box does, then drawn stretched;
// and for comparison decoded at full size first.

#include "bench/CameraPhoto.h"
#include "bench/FrameDrawing.h"
#include "platform/PictureDecoder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int frame_width = 140;
constexpr int frame_height = 226;

const std::vector<uint8_t>& camera_photo()
{
    static const std::vector<uint8_t> file = bench::camera_jpeg(6000, 4000);
    return file;
}

void photo_into_frame(benchmark::State& state, int decode_width, int decode_height)
{
    const std::vector<uint8_t>& file = camera_photo();
    for (auto _ : state) {
        auto picture = platform::decode_picture(file, decode_width, decode_height);
        if (!picture) {
            state.SkipWithError("the photo did not decode");
            return;
        }
        auto frame = bench::draw_in_frame(picture->frames[0].image, frame_width, frame_height);
        benchmark::DoNotOptimize(frame->get_data());
    }
    state.counters["photo_MB"] = static_cast<double>(file.size()) / 1e6;
}

void BM_CameraPhotoIntoFrame(benchmark::State& state)
{
    photo_into_frame(state, frame_width, frame_height);
}
BENCHMARK(BM_CameraPhotoIntoFrame)->Unit(benchmark::kMillisecond);

void BM_CameraPhotoIntoFrameFromFullSize(benchmark::State& state)
{
    photo_into_frame(state, 0, 0);
}
BENCHMARK(BM_CameraPhotoIntoFrameFromFullSize)->Unit(benchmark::kMillisecond);

}
