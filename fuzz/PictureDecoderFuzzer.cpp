// Any bytes as a picture file: decoding ends in a picture of the stated size or in
// "no picture", never in a crash, a hang or an allocation beyond the budgets.

#include "platform/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    for (auto [width, height] : { std::pair { 0, 0 }, std::pair { 140, 226 } }) {
        auto picture = platform::decode_picture(bytes, width, height);
        if (!picture)
            continue;
        for (const auto& frame : picture->frames) {
            const auto& image = frame.image;
            if (image.width <= 0 || image.height <= 0
                || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
                std::abort();
        }
    }
    return 0;
}
