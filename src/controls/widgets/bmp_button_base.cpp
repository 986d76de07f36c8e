#include "controls/widgets/bmp_button_base.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <exception>

#include "model/file_helpers.h"
#include "platform/canvas.h"

namespace {

// Plain faces: grey keys, lighter under the pointer, darker when pressed.
constexpr TColor kPlainNormal = 0xC8C8C8;
constexpr TColor kPlainHover = 0xE8E8E8;
constexpr TColor kPlainPressed = 0xA8A8A8;
constexpr TColor kPlainBorder = 0x404040;
// The corners take a colour of their own; as the bottom-left pixel it is the
// transparent colour, so a transparent button shows rounded corners.
constexpr TColor kPlainCorner = 0xFF00FF;

void DrawPlainFace(TBitmap& face, int width, int height, TColor body)
{
    face.SetPixelFormat(pf32bit);
    face.SetSize(width, height);
    TCanvas& canvas = face.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = body;
    canvas.FillRect(Rect(0, 0, width, height));
    canvas.Brush.Color = kPlainBorder;
    canvas.FrameRect(Rect(0, 0, width, height));
    for (auto [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
        face.SetPixelColor(x, y, kPlainCorner);
}

} // namespace

TBMPButtonBase::TBMPButtonBase(QWidget* parent, const TBMPButtonFaces& faces)
    : TImage(parent), faces_(faces)
{
    const std::string folder = AppDir();
    LoadFace(FNormalFace, folder + faces_.normalFile, kPlainNormal);
    LoadFace(FPressedFace, folder + faces_.pressedFile, kPlainPressed);
    LoadFace(FHoverFace, folder + faces_.hoverFile, kPlainHover);
    Bitmap().Assign(FNormalFace);
    Bitmap().SetPixelFormat(pf32bit);
    Bitmap().Transparent = false;
    resize(faces_.newWidth, faces_.newHeight);
    SetAutoSize(faces_.autoSize);
    Showall();
}

void TBMPButtonBase::LoadFace(TBitmap& face, const std::string& path, TColor plainColor)
{
    // Each button reads its own faces, so a new button shows the file as it
    // is at that moment. The reader finds the name in any letter case, as
    // every reader of the program folder does.
    try {
        face.LoadFromFile(path);
        if (face.Width() > 0 && face.Height() > 0)
            return;
    } catch (const std::exception&) {
        // Drawn plain below: a missing or broken face must not keep the
        // screen shut.
    }
    DrawPlainFace(face, faces_.faceWidth, faces_.faceHeight, plainColor);
}

void TBMPButtonBase::CopyFace(TBitmap& face)
{
    const TRect area = Rect(0, 0, faces_.faceWidth, faces_.faceHeight);
    Bitmap().Canvas().CopyRect(area, face.Canvas(), area);
}

void TBMPButtonBase::SetCaption(const std::string& caption)
{
    update();
    CopyFace(FNormalFace);
    caption_ = caption;
    Showall();
}

void TBMPButtonBase::SetBoldFont(bool bold)
{
    update();
    CopyFace(FNormalFace);
    boldFont_ = bold;
    Showall();
}

void TBMPButtonBase::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        setFixedSize(Bitmap().Width(), Bitmap().Height());
    else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TBMPButtonBase::Showall()
{
    TCanvas& canvas = Bitmap().Canvas();
    canvas.Font.Name = "MS Sans Serif";
    canvas.Font.Size = 8;
    canvas.Font.Style = boldFont_ ? fsBold : 0;
    canvas.Font.Color = BMPButtonCaptionColor(FPressed, isEnabled());
    canvas.Brush.Style = bsClear;
    for (const TBMPCaptionLine& line :
         BMPButtonCaptionLines(faces_.shape, Bitmap().Width(), caption_, FPressed))
        canvas.TextOut(line.x, line.y, line.text);
    update();
}

void TBMPButtonBase::enterEvent(QEnterEvent* event)
{
    if (isEnabled()) {
        FPressed = false;
        CopyFace(FHoverFace);
        Showall();
    }
    TImage::enterEvent(event);
}

void TBMPButtonBase::leaveEvent(QEvent* event)
{
    if (isEnabled()) {
        FPressed = false;
        CopyFace(FNormalFace);
        Showall();
    }
    TImage::leaveEvent(event);
}

void TBMPButtonBase::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        FPressed = true;
        CopyFace(FPressedFace);
        Showall();
    }
    event->accept();
}

void TBMPButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        FPressed = false;
        CopyFace(FHoverFace);
        Showall();
    }
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}
