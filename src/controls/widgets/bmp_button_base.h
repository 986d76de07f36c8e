#pragma once
// What the three bitmap buttons share: a picture control that shows one of
// three faces read from the program's "buttons" folder (normal, hover while
// the pointer is over it, pressed while a mouse button is held) and writes
// its caption onto the face. Clicks come from a left release as on any
// control; the button handles presses and releases itself, so OnMouseDown
// and OnMouseUp never fire on it.
//
// A face file that is missing or unreadable does not stop the button (nor
// its screen) from being made: the button draws a plain face of the face
// size instead.

#include <string>

#include "controls/bmp_button_caption.h"
#include "platform/bitmap.h"
#include "platform/controls/image.h"

struct TBMPButtonFaces {
    const char* normalFile; // below the program folder
    const char* pressedFile;
    const char* hoverFile;
    int faceWidth; // the rectangle every face change copies
    int faceHeight;
    int newWidth; // the size of a new button without AutoSize
    int newHeight;
    bool autoSize; // AutoSize at creation
    TBMPButtonShape shape;
};

class TBMPButtonBase : public TImage {
    Q_OBJECT
public:
    TBMPButtonBase(QWidget* parent, const TBMPButtonFaces& faces);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool BoldFont() const { return boldFont_; }
    void SetBoldFont(bool bold);

    // Keeps the control at its picture's size while on.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Draws the caption over what the picture holds, in the colour of the
    // current state; the screens call it after changing Enabled.
    virtual void Showall();

    bool Pressed() const { return FPressed; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LoadFace(TBitmap& face, const std::string& path, TColor plainColor);
    void CopyFace(TBitmap& face);

    TBMPButtonFaces faces_;
    TBitmap FNormalFace;
    TBitmap FPressedFace;
    TBitmap FHoverFace;
    std::string caption_;
    bool FPressed = false;
    bool boldFont_ = false;
    bool autoSize_ = false;
};

// The layout factory of the three kinds: the caption as the row gives it,
// transparent and sized to the picture, as the screens keep their buttons.
template <typename Button> QObject* MakeBMPButton(QWidget* parent, const TControlSpec& spec)
{
    auto* button = new Button(parent);
    button->SetTransparent(true);
    button->SetAutoSize(true);
    button->SetCaption(spec.caption ? spec.caption : "");
    return button;
}
