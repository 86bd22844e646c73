/*
 * Picks a decoder by the format recognised from the bytes. Single-image decoders are wrapped as
 * one frame with no delay, while GIF returns its own possibly animated Picture. An unrecognised
 * format or a failed decode gives nullopt.
 */
#include "platform/PictureDecoder.h"

#include "platform/JpegDecoder.h"
#include "platform/PcxDecoder.h"
#include "platform/PictureFormat.h"
#include "platform/PixbufDecoder.h"

namespace platform {

namespace {

std::optional<Picture> still(std::optional<Image> image)
{
    // A failed decode passes on as nullopt.
    if (!image)
        return std::nullopt;
    Picture picture;
    picture.frames.push_back({ std::move(*image), 0 });
    return picture;
}

}

std::optional<Picture> decode_picture(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    switch (recognise_picture_format(bytes)) {
    case PictureFormat::Jpeg:
        return still(decode_jpeg(bytes, box_width, box_height));
    case PictureFormat::Bmp:
        return still(decode_bmp(bytes, box_width, box_height));
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
        // Icons and cursors share one decoder.
        return still(decode_icon(bytes, box_width, box_height));
    case PictureFormat::Gif:
        return decode_gif(bytes, box_width, box_height);
    case PictureFormat::Pcx256:
    case PictureFormat::Pcx1:
        // Both PCX kinds go to one decoder, which reads the bit depth from the header itself.
        return still(decode_pcx(bytes, box_width, box_height));
    case PictureFormat::None:
        break;
    }
    return std::nullopt;
}

}
