#include "platform/PictureDecoder.h"

#include "platform/JpegDecoder.h"
#include "platform/PcxDecoder.h"
#include "platform/PictureFormat.h"
#include "platform/PixbufDecoder.h"

#include <new>

namespace platform {

namespace {

std::optional<Picture> still(std::optional<Image> image)
{
    if (!image)
        return std::nullopt;
    Picture picture;
    picture.frames.push_back({ std::move(*image), 0 });
    return picture;
}

std::optional<Picture> decode(std::span<const uint8_t> bytes, int min_width, int min_height)
{
    switch (recognise_picture_format(bytes)) {
    case PictureFormat::Jpeg:
        return still(decode_jpeg(bytes, min_width, min_height));
    case PictureFormat::Bmp:
        return still(decode_bmp(bytes));
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
        return still(decode_icon(bytes));
    case PictureFormat::Gif:
        return decode_gif(bytes);
    case PictureFormat::Pcx256:
    case PictureFormat::Pcx1:
        return still(decode_pcx(bytes));
    case PictureFormat::Png:
        return still(decode_photo(PhotoKind::Png, bytes, min_width, min_height));
    case PictureFormat::Webp:
        return still(decode_photo(PhotoKind::Webp, bytes, min_width, min_height));
    case PictureFormat::Heif:
        return still(decode_photo(PhotoKind::Heif, bytes, min_width, min_height));
    case PictureFormat::Tiff:
        return still(decode_photo(PhotoKind::Tiff, bytes, min_width, min_height));
    case PictureFormat::None:
        break;
    }
    return std::nullopt;
}

}

std::optional<Picture> decode_picture(std::span<const uint8_t> bytes, int min_width, int min_height)
{
    // The budgets keep allocations to what the machine should have; if it has not, the
    // file is simply no picture.
    try {
        return decode(bytes, min_width, min_height);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}
