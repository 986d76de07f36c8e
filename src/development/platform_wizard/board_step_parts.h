#pragma once
// Pieces of the board step kept in files of their own because their control
// and picture headers cannot share one file with the others: the DIB pixel
// work (board and chip pictures, the wires drawn after a repaint) and the
// blinking "Test Done" speed button.

#include <functional>
#include <string>

#include "engine/platform_design/board_test.h"
#include "platform/layout.h"

class QWidget;
class TAbstractSuperDIB;
class TCustomDIBImageList;
class TDIBImageListComponent;
struct TBoardConnections;

// Chip pictures 0..9 into an empty list.
void FillChipPictures(TCustomDIBImageList& list);
// Puts the picture file into entry 0 of the list (adding it when the list is
// empty) and returns its pixels. A file that cannot be read leaves the plain
// board in the list and in the result, as does an empty name.
TBoardPicture LoadBoardPictureInto(TCustomDIBImageList& list, const std::string& fileName);
// Fills the list with one entry per picture file, in order. A file that
// cannot be read is logged and leaves an empty entry in its place, so the
// entries keep their numbers; returns how many were read.
int LoadPicturesInto(TCustomDIBImageList& list, const std::string (&files)[3]);
// The width of the list's picture at the index (a blank entry is one pixel
// wide); 0 for an entry the list does not have.
int PictureWidth(TDIBImageListComponent& list, int index);
// Paints the wires' pixels onto the board's drawing surface.
void DrawLinks(TAbstractSuperDIB& dib, const TBoardConnections& links);

TControlKind BoardSpeedButtonKind();
// Gray to silver, anything else to gray, and the flat style toggled.
void BlinkSpeedButton(QWidget& button);
void SetSpeedButtonClick(QWidget& button, std::function<void()> handler);
