// Feeds arbitrary bytes to the GIF reader, then renders, composes and
// writes back what loaded, so every path that damaged data reaches runs
// under the sanitizers.

#include <cstddef>
#include <cstdint>

#include "imaging/gif/gif_composer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bulk untrusted input: keep every single allocation small.
    vxgif::MaxSurfacePixels = int64_t(1) << 18;
    vxgif::TGIFImage image;
    image.OnGIFWarning = [](const void*, uint8_t, const std::string&) {};
    vxgif::TReadOnlyStream stream(data, size);
    try {
        image.LoadFromStream(stream);
    } catch (const std::exception&) {
    }
    try {
        if (int64_t(image.Width()) * image.Height() <= 1 << 16) {
            vxgif::TGIFFrameComposer composer(image);
            composer.ComposeAll([](const vxgif::TGIFCanvas&, int) {});
        }
        bool small = true;
        for (auto& frame : image.Images()) {
            if (int64_t(frame->Width()) * frame->Height() <= 1 << 16)
                frame->FrameBitmap();
            else
                small = false;
        }
        if (small) {
            vxgif::TMemoryStream out;
            image.SaveToStream(out);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
