/*
 * Declares the four-sided frame and its edges. A kind given at construction fixes which way an
 * edge runs and which side its images align to. The vertical and horizontal edge classes only give
 * the three shared links names that suit their direction. The border passes its image list to the
 * edges and calls them in turn to draw.
 */
#pragma once
// A frame drawn from image-list pictures: each edge has a first, middle and
// second image; the middle one is tiled or stretched between the others.

#include <cstdint>
#include <memory>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_image_list.h"

enum class TDIBBorderDrawStyle { dsTile, dsStretch };

// Left and right are laid out from top to bottom, the other two from left to right.
constexpr uint8_t kBorderLeft = 0, kBorderRight = 1, kBorderTop = 2, kBorderBottom = 3;

// AssignTo is not overridden here, so Assign from an edge ends in the assign error of
// TDIBPersistent.
class TDIBBorderEdge : public TDIBPersistent {
public:
    explicit TDIBBorderEdge(uint8_t kind);
    std::string ClassName() const override { return "TDIBBorderEdge"; }

    bool AutoCalcSize = true;
    // Applies to the middle image only; the end images are drawn at their own size.
    TDIBBorderDrawStyle DrawStyle = TDIBBorderDrawStyle::dsTile;

    uint8_t Kind() const { return kind_; }
    int GetSize() const { return AutoCalcSize ? CalcSize() : size_; }
    // Only stores the value: GetSize returns it while AutoCalcSize is false.
    void SetSize(int value) { size_ = value; }
    // The largest thickness among the edge's valid images, 0 when none.
    int CalcSize() const;
    void SetDIBImageList(TCustomDIBImageList* list);
    void DrawEdge(TAbstractSuperDIB& dib, const TDIBRect& rect);

    TDIBImageLink& First() { return first_; }
    TDIBImageLink& Middle() { return middle_; }
    TDIBImageLink& Second() { return second_; }

private:
    void DrawVertical(TAbstractSuperDIB& dib, const TDIBRect& rect);
    void DrawHorizontal(TAbstractSuperDIB& dib, const TDIBRect& rect);
    uint8_t kind_;
    // The links start without a list and receive one through SetDIBImageList.
    TDIBImageLink first_{nullptr};
    TDIBImageLink second_{nullptr};
    TDIBImageLink middle_{nullptr};
    int size_ = 32;
};

// Left and right edges: ImageTop, ImageMiddle, ImageBottom.
class TDIBVertBorderEdge : public TDIBBorderEdge {
public:
    using TDIBBorderEdge::TDIBBorderEdge;
    std::string ClassName() const override { return "TDIBVertBorderEdge"; }
    // First is the top because DrawVertical places that link at rect.Top and the second one
    // against rect.Bottom.
    TDIBImageLink& ImageTop() { return First(); }
    TDIBImageLink& ImageMiddle() { return Middle(); }
    TDIBImageLink& ImageBottom() { return Second(); }
};

// Top and bottom edges: ImageLeft, ImageMiddle, ImageRight.
class TDIBHorzBorderEdge : public TDIBBorderEdge {
public:
    using TDIBBorderEdge::TDIBBorderEdge;
    std::string ClassName() const override { return "TDIBHorzBorderEdge"; }
    // DrawHorizontal places the first link at rect.Left and the second against rect.Right.
    TDIBImageLink& ImageLeft() { return First(); }
    TDIBImageLink& ImageMiddle() { return Middle(); }
    TDIBImageLink& ImageRight() { return Second(); }
};

class TDIBBorder : public TDIBComponent {
public:
    TDIBBorder();
    ~TDIBBorder() override;

    // The kind must match the member's side, since drawing goes by the kind alone.
    TDIBHorzBorderEdge BorderBottom{kBorderBottom};
    TDIBVertBorderEdge BorderLeft{kBorderLeft};
    TDIBVertBorderEdge BorderRight{kBorderRight};
    TDIBHorzBorderEdge BorderTop{kBorderTop};

    TCustomDIBImageList* DIBImageList() const { return list_; }
    void SetDIBImageList(TCustomDIBImageList* value);
    // Takes the rectangle by value because drawing narrows it; Right and Bottom lie just outside
    // the frame.
    void DrawBorder(TAbstractSuperDIB& dib, TDIBRect rect);

protected:
    void Notification(TDIBComponent* component, TDIBOperation operation) override;

private:
    // Not owned; set back to null when the list announces its removal.
    TCustomDIBImageList* list_ = nullptr;
};
