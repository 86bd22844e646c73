// The BMP encoding of a captured 140 × 226 frame, as both save buttons write it.

#include "composer/BmpEncoder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Benchmarks encode_bmp24 on a synthetic 140 × 226 frame that is filled once, outside the timed
// loop.
void BM_EncodeFrameBmp(benchmark::State& state)
{
    constexpr int width = 140, height = 226;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    // A stride of 4 × width matches the packed 32-bit pixels.
    const composer::XrgbPixels view { reinterpret_cast<const uint8_t*>(pixels.data()), width, height, 4 * width };
    for (auto _ : state) {
        auto file = composer::encode_bmp24(view);
        benchmark::DoNotOptimize(file.data());
    }
    // Throughput uses a fixed byte count per iteration, not the encoded size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 94'974);
}
BENCHMARK(BM_EncodeFrameBmp)->Unit(benchmark::kMicrosecond);

}
