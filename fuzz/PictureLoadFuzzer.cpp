// Any bytes as the file a user picks for the frame, taken the way the composer takes it:
// read from a file under its locks, then decoded and reduced for the frame's 140 × 226.
// The result is a picture no larger than twice the frame, or no picture; never a crash,
// a hang or an allocation beyond the budgets.

#include "platform/FileAccess.h"
#include "platform/ImageReducer.h"
#include "platform/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int frame_width = 140;
constexpr int frame_height = 226;

// An in-memory file, opened again by name as a picked file would be.
std::string file_holding(const uint8_t* data, size_t size, int& fd)
{
    fd = ::memfd_create("picked-file", MFD_CLOEXEC);
    if (fd < 0 || (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)))
        std::abort();
    return "/proc/self/fd/" + std::to_string(fd);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int fd = -1;
    const std::string path = file_holding(data, size, fd);
    const std::vector<uint8_t> bytes = platform::ReadFileBytes(path);
    ::close(fd);
    if (bytes.size() != size)
        std::abort();

    auto picture = platform::decode_picture(bytes, frame_width, frame_height);
    if (!picture)
        return 0;
    if (picture->frames.empty())
        std::abort();
    for (const auto& frame : picture->frames) {
        const auto& image = frame.image;
        if (image.width <= 0 || image.height <= 0 || image.width > frame_width * platform::kept_per_box_length
            || image.height > frame_height * platform::kept_per_box_length
            || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
            std::abort();
    }
    return 0;
}
