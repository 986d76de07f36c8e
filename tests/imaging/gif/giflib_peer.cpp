/*
 * Feeds giflib from one byte vector and collects what it writes in another, through two callbacks
 * that find their state in the handle's UserData. Decoding lets giflib read the whole file first,
 * then copies the frames into plain structs before the handle is closed, so the result holds no
 * pointers into giflib's memory. Encoding walks a spec in file order: the screen, then for each
 * frame its optional control block, its descriptor and its rows. A refused decode is reported by
 * the return value, a failed encode by an exception.
 */
#include "giflib_peer.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace giftest {

namespace {

// The vector is borrowed from the caller of PeerDecode and must stay alive until the giflib handle
// is closed.
struct MemoryInput {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

int ReadMemory(GifFileType* gif, GifByteType* buffer, int count)
{
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    // position never passes the size, so the subtraction cannot wrap. With 10 bytes held, 8
    // already read and 5 asked for, n is 2; giflib takes such a short count as a failed read.
    size_t n = std::min<size_t>(size_t(count), input->bytes->size() - input->position);
    std::memcpy(buffer, input->bytes->data() + input->position, n);
    input->position += n;
    return int(n);
}

int WriteMemory(GifFileType* gif, const GifByteType* buffer, int count)
{
    auto* output = static_cast<std::vector<uint8_t>*>(gif->UserData);
    output->insert(output->end(), buffer, buffer + count);
    return count;
}

std::vector<uint32_t> Colors(const ColorMapObject* map)
{
    std::vector<uint32_t> colors;
    if (!map)
        return colors;
    for (int i = 0; i < map->ColorCount; ++i)
        colors.push_back(uint32_t(map->Colors[i].Red) << 16 | uint32_t(map->Colors[i].Green) << 8 |
                         map->Colors[i].Blue);
    return colors;
}

ColorMapObject* MakeMap(int bits, int salt)
{
    std::vector<uint32_t> colors = DistinctColors(bits, salt);
    std::vector<GifColorType> entries;
    for (uint32_t c : colors)
        entries.push_back(GifColorType{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    // giflib copies the entries, so the local vector may go; the caller frees the returned map.
    // giflib wants a power of two as the count, which 1 << bits gives.
    return GifMakeMapObject(int(entries.size()), entries.data());
}

} // namespace

std::vector<uint32_t> DistinctColors(int bits, int salt)
{
    std::vector<uint32_t> colors;
    // Green is i itself, which keeps the entries apart for up to 8 bits; the salt moves red and
    // blue so that maps differ too. Entry 3 with salt 0 is red 111, green 3, blue 252.
    for (int i = 0; i < (1 << bits); ++i)
        colors.push_back(uint32_t((i * 37 + salt * 11) & 255) << 16 | uint32_t(i) << 8 |
                         uint32_t((255 - i + salt) & 255));
    return colors;
}

bool PeerDecode(const std::vector<uint8_t>& bytes, PeerImage& image, std::string& error)
{
    MemoryInput input{&bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&input, ReadMemory, &code);
    if (!gif) {
        error = GifErrorString(code);
        return false;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The error code sits in the handle, so it is read before closing frees it.
        error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &code);
        return false;
    }
    image.width = gif->SWidth;
    image.height = gif->SHeight;
    image.globalColors = Colors(gif->SColorMap);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        PeerFrame frame;
        frame.left = saved.ImageDesc.Left;
        frame.top = saved.ImageDesc.Top;
        frame.width = saved.ImageDesc.Width;
        frame.height = saved.ImageDesc.Height;
        frame.interlaced = saved.ImageDesc.Interlace;
        frame.indices.assign(saved.RasterBits,
                             saved.RasterBits + size_t(frame.width) * frame.height);
        frame.colors = Colors(saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap);
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) {
            bool hasGcb = false;
            // Without a control block among the frame's extensions, PeerFrame keeps its defaults,
            // which is how a test tells "none" from a block full of zeros.
            for (int e = 0; e < saved.ExtensionBlockCount; ++e)
                hasGcb = hasGcb || saved.ExtensionBlocks[e].Function == GRAPHICS_EXT_FUNC_CODE;
            if (hasGcb) {
                frame.disposal = gcb.DisposalMode;
                frame.transparent = gcb.TransparentColor;
                frame.delay = gcb.DelayTime;
            }
        }
        image.frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &code);
    return true;
}

std::vector<uint8_t> PeerEncode(const PeerImageSpec& spec)
{
    std::vector<uint8_t> output;
    int code = 0;
    GifFileType* gif = EGifOpen(&output, WriteMemory, &code);
    if (!gif)
        throw std::runtime_error("giflib cannot open an encoder");
    // The version is written together with the screen descriptor, so it has to be set before that
    // call.
    EGifSetGifVersion(gif, true);
    bool ok = true;
    ColorMapObject* global = spec.globalBits > 0 ? MakeMap(spec.globalBits, 0) : nullptr;
    ok = ok && EGifPutScreenDesc(gif, spec.width, spec.height, 8, 0, global) == GIF_OK;
    GifFreeMapObject(global);
    // The global map has salt 0 and the local maps count on from 1, so colours taken from the
    // wrong map show up as different values.
    int salt = 1;
    for (const PeerFrameSpec& f : spec.frames) {
        if (f.disposal >= 0) {
            GraphicsControlBlock gcb{f.disposal, false, f.delay, f.transparent};
            GifByteType block[4];
            EGifGCBToExtension(&gcb, block);
            ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
        }
        ColorMapObject* local = f.localBits > 0 ? MakeMap(f.localBits, salt++) : nullptr;
        ok = ok &&
             EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, local) == GIF_OK;
        GifFreeMapObject(local);
        for (int y = 0; ok && y < f.height; ++y)
            ok = EGifPutLine(gif, const_cast<GifByteType*>(f.pixels.data()) + size_t(y) * f.width,
                             f.width) == GIF_OK;
    }
    // The close stands first in the condition so that it runs, and releases the handle, even when
    // an earlier step failed and cleared ok.
    if (EGifCloseFile(gif, &code) != GIF_OK || !ok)
        throw std::runtime_error("giflib cannot write the GIF");
    return output;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace giftest
