#pragma once
// The framework's icon: a picture read from an icon or cursor file image
// (the ICO layout: a directory of pictures, each a BMP without its file
// header, colours then an AND mask, or a PNG). The first picture of the
// directory is shown; the bytes it was read from are kept, so saving gives
// back the same file image.

#include <QImage>
#include <functional>
#include <string>

class TCanvas;

class TIcon {
public:
    TIcon() = default;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    // Raise EInvalidGraphic for data that is not an icon file image (and
    // EFOpenError for a file that cannot be opened); the icon is left
    // unchanged then.
    void LoadFromBytes(const std::string& bytes);
    void LoadFromFile(const std::string& fileName);
    // The file image: the bytes read, or a 32-bit icon of the picture
    // when it was set as an image; empty for an empty icon.
    std::string SaveToBytes() const;

    void Assign(const TIcon& source);
    void Clear();
    // The picture; transparent pixels have alpha 0.
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);

    // Draws the picture at (x, y); transparent pixels stay as they were.
    void Draw(TCanvas& canvas, int x, int y) const;

    std::function<void()> OnChange;

private:
    void Changed();

    QImage image_;
    std::string bytes_;
};

// One picture of an icon file image as ARGB; raises EInvalidGraphic.
QImage DecodeIconPicture(const std::string& fileImage, int index);
// A one-picture 32-bit icon file image of the picture.
std::string EncodeIcon(const QImage& image);
