#pragma once
// A DIB image list as a named component of a form, so a layout table can
// declare it beside the controls whose pictures it holds. The list itself
// stays out of this header, which forms that also use the platform's
// bitmaps can therefore include.

#include <QImage>
#include <QObject>
#include <memory>
#include <string>

#include "platform/layout.h"

class TCustomDIBImage;
class TCustomDIBImageList;
class TDIBImageList;

class TDIBImageListComponent : public QObject {
    Q_OBJECT
public:
    explicit TDIBImageListComponent(QObject* owner);
    ~TDIBImageListComponent() override;

    TCustomDIBImageList& List();
    int Count() const;

    // Adds an item holding the picture of the file (kept in the list, not
    // read again). A file that cannot be read or decoded leaves the new item
    // blank and raises the picture error.
    void AddPictureFile(const std::string& fileName);
    // Adds an item holding the picture drawn by the program.
    void AddPicture(const QImage& picture);
    // The image shows the list's item of that index.
    void ShowOn(TCustomDIBImage& image, int index);

private:
    std::unique_ptr<TDIBImageList> list_;
};

inline constexpr TControlKind ckDIBImageList =
    ControlKindOf<TDIBImageListComponent>("TDIBImageListComponent");
