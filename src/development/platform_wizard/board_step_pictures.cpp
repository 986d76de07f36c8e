/*
 * Moves pixels between plain board pictures and the DIB lists the step's controls draw from.
 * Picture files are decoded into a temporary DIB, checked for a size and then stored as list
 * entries. A file that throws while loading is logged here, and the caller gets the plain board or
 * a blank entry instead of the exception. Wires skip the lists and are written straight onto a
 * drawing surface.
 */
#include <cstring>
#include <exception>
#include <stdexcept>

#include "development/platform_wizard/board_step_parts.h"
#include "engine/platform_design/board_connections.h"
#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/widgets/dib_image_list_component.h"
#include "model/session_log.h"

namespace {

// Copies row by row because the DIB gives its own address for each row, while the picture is one
// packed block where row y starts at y * Width: row 2 of a 300 pixel wide picture begins at pixel
// 600.
void CopyInto(TMemoryDIB& dib, const TBoardPicture& picture)
{
    // The DIB takes 16-bit sizes, so neither side of the picture may exceed 65535.
    dib.SetSize(static_cast<uint16_t>(picture.Width), static_cast<uint16_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(dib.ScanLine(y), &picture.Pixels[static_cast<size_t>(y * picture.Width)],
                    static_cast<size_t>(picture.Width) * 4);
}

TBoardPicture FromDIB(const TAbstractSuperDIB& dib)
{
    TBoardPicture picture(dib.Width(), dib.Height());
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(&picture.Pixels[static_cast<size_t>(y * picture.Width)], dib.ScanLine(y),
                    static_cast<size_t>(picture.Width) * 4);
    // Sets the top byte of each pixel whatever the file held there: 0x00123456 becomes 0xFF123456.
    for (uint32_t& p : picture.Pixels)
        p |= 0xFF000000u;
    return picture;
}

void SetItem(TCustomDIBImageList& list, int index, const TBoardPicture& picture)
{
    TMemoryDIB dib;
    CopyInto(dib, picture);
    // Adds blank entries until the index exists, so index 3 in an empty list makes four entries;
    // an entry already there is overwritten.
    while (list.DIBImages().Count() <= index)
        list.DIBImages().Add();
    list.DIBImages().Items(index).SetDIB(dib);
}

} // namespace

void FillChipPictures(TCustomDIBImageList& list)
{
    for (int i = 0; i < ChipPictureCount; ++i)
        SetItem(list, i, ChipPicture(i));
}

TBoardPicture LoadBoardPictureInto(TCustomDIBImageList& list, const std::string& fileName)
{
    if (fileName.empty()) {
        // No file: the plain board.
    } else try {
        TMemoryDIB dib;
        dib.ImportImage(fileName);
        // An import that gives no pixels without throwing is sent down the same path as one that
        // throws.
        if (dib.Width() == 0 || dib.Height() == 0)
            throw std::runtime_error("empty picture");
        TBoardPicture picture = FromDIB(dib);
        SetItem(list, 0, picture);
        return picture;
    } catch (const std::exception& error) {
        LogWrite("Board picture " + fileName + " not loaded: " + error.what(),
                 SessionLog::KindError);
    }
    // Reached with an empty name and after the catch above; a successful load has already
    // returned.
    TBoardPicture plain = PlainBoardPicture();
    SetItem(list, 0, plain);
    return plain;
}

int LoadPicturesInto(TCustomDIBImageList& list, const std::string (&files)[3])
{
    // Loaded afresh each time, so a picture gone since the last time leaves
    // its entry empty rather than showing the old one.
    list.DIBImages().Clear();
    int read = 0;
    for (const std::string& file : files) {
        TDIBImagesItem& entry = list.DIBImages().Add();
        try {
            TMemoryDIB dib;
            dib.ImportImage(file);
            if (dib.Width() == 0 || dib.Height() == 0)
                throw std::runtime_error("empty picture");
            // Skipped when the import throws, while the entry added before the try stays. If the
            // second of three files fails, the third is still entry 2 and the function returns 2.
            entry.SetDIB(dib);
            ++read;
        } catch (const std::exception& error) {
            LogWrite("Picture " + file + " not loaded: " + error.what(), SessionLog::KindError);
        }
    }
    return read;
}

int PictureWidth(TDIBImageListComponent& list, int index)
{
    TCustomDIBImageList& pictures = list.List();
    if (index < 0 || index >= pictures.DIBImages().Count())
        return 0;
    return pictures.DIBImages().Items(index).DIB().Width();
}

void DrawLinks(TAbstractSuperDIB& dib, const TBoardConnections& links)
{
    // Link pixels may lie outside the surface and are dropped one by one, as writing them would
    // run past the row. A pixel is four bytes, so X 10 lies 40 bytes into its row.
    for (const auto& [colour, link] : links.Links)
        for (const TLinkPixel& p : link.Drawn)
            if (p.X >= 0 && p.Y >= 0 && p.X < dib.Width() && p.Y < dib.Height())
                std::memcpy(dib.ScanLine(p.Y) + p.X * 4, &colour, 4);
}
