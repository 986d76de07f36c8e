#pragma once
// TQProgressBar: a horizontal or vertical progress bar whose filled part is a
// colour gradient, flat or shaded like a cylinder, optionally cut into
// blocks, with the unfilled part optionally shown in an inactive colour and an
// optional caption (free text, or the position or percentage). The colour
// work is done once after a look or the size changed, when the bar is next
// painted or its columns are read, so a bar set up property by property
// shades its columns once; painting copies the precomputed columns pixel by
// pixel, once per change: a repaint with nothing changed copies the last
// picture.
//
// A bar too small for its margin (no length along it, or no thickness inside
// the margin) paints its shape and caption only.

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/progress_bar_colours.h"
#include "controls/progress_bar_layout.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/controls/panel.h"
#include "platform/layout.h"

enum class TQBarKind { bkFlat, bkCylinder };

class TQProgressBar : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TQProgressBar(QWidget* parent);

    TQBarOrientation orientation() const { return orientation_; }
    void SetOrientation(TQBarOrientation orientation);
    TQBarKind barKind() const { return barKind_; }
    void SetBarKind(TQBarKind kind);
    TQBarLook barLook() const { return barLook_; }
    void SetBarLook(TQBarLook look);
    bool roundCorner() const { return cornerRadius_ > 0; }
    void SetRoundCorner(bool on);
    TColor backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor color);
    TColor barColor() const { return startColor_; }
    void SetBarColor(TColor color);
    TColor startColor() const { return startColor_; }
    void SetStartColor(TColor color);
    TColor finalColor() const { return finalColor_; }
    void SetFinalColor(TColor color);
    bool showInactivePos() const { return showInactivePos_; }
    void SetShowInactivePos(bool on);
    bool invertInactPos() const { return invertInactPos_; }
    void SetInvertInactPos(bool on);
    TColor inactivePosColor() const { return inactivePosColor_; }
    void SetInactivePosColor(TColor color);
    bool shaped() const { return shaped_; }
    void SetShaped(bool on);
    TColor shapeColor() const { return shapeColor_; }
    void SetShapeColor(TColor color);
    // Blocks are on while both sizes are positive; a size longer than the bar
    // is ignored and a negative one taken as its absolute value.
    int blockSize() const { return blockSize_; }
    void SetBlockSize(int size);
    int spaceSize() const { return spaceSize_; }
    void SetSpaceSize(int size);
    // A block shows only once the fill reaches its far end.
    bool showFullBlock() const { return showFullBlock_; }
    void SetShowFullBlock(bool on);
    // Negative values become 0; the fill follows at the next position.
    int maximum() const { return maximum_; }
    void SetMaximum(int value);
    // Stored as given; the fill is limited to the maximum. With a maximum of
    // 0 the bar does not change.
    int position() const { return position_; }
    void SetPosition(int value);
    // Hides the bar 100 ms after the position reaches the maximum.
    bool hideOnTerminate() const { return hideOnTerminate_; }
    void SetHideOnTerminate(bool on) { hideOnTerminate_ = on; }
    std::string caption() const { return caption_; }
    void SetCaption(const std::string& text);
    TAlignment captionAlign() const { return captionAlign_; }
    void SetCaptionAlign(TAlignment align);
    // The caption shows the position, or the percentage with "%".
    bool AutoCaption() const { return autoCaption_; }
    void SetAutoCaption(bool on);
    // The hint shows the position, or the percentage with " %".
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool on) { autoHint_ = on; }
    bool ShowPosAsPct() const { return showPosAsPct_; }
    void SetShowPosAsPct(bool on)
    {
        showPosAsPct_ = on;
        Invalidate();
    }

    // The computed state, as the painting uses it.
    int FillPixels();
    double Percent() const { return percent_; }
    int BorderUnit() const { return borderUnit_; }
    const TQBarGeometry& Geometry();
    const std::vector<TQBlockCell>& Blocks();
    bool BlocksOn() const { return blocksOn_; }
    const std::vector<TCLRArray>& Columns();
    const TCLRArray& InactiveColumn();
    int CaptionX() const { return captionX_; }
    int CaptionY() const { return captionY_; }

    // The bar as it paints, on a transparent background.
    QImage Render();

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Drops the painted picture and asks for a repaint.
    void Invalidate();
    // The framework's resize handling; also run before the state is used
    // when the size changed while the bar was hidden (Qt delivers the resize
    // only when the bar is shown).
    void Resize();
    void EnsureGeometry();
    void UpdateGeometry();
    // The columns are shaded again before their next use.
    void DropColours();
    void EnsureColours();
    void BuildColours();
    void BuildBlocks();
    void RebuildAndRepaint();
    void PlaceCaption();
    void PaintBar(QImage& image) const;
    void PaintHorizontal(QImage& image) const;
    void PaintVertical(QImage& image) const;
    TCLRArray Column(TBarColor base) const;
    int Thickness() const;
    bool BlockSizeFits(int size) const;

    TQBarOrientation orientation_ = TQBarOrientation::boHorizontal;
    TQBarKind barKind_ = TQBarKind::bkFlat;
    TQBarLook barLook_ = TQBarLook::blMetal;
    int cornerRadius_ = 5;
    TColor backgroundColor_ = clWhite;
    TColor startColor_ = clLime;
    TColor finalColor_ = clLime;
    bool singleColour_ = true;
    bool showInactivePos_ = false;
    bool invertInactPos_ = false;
    TColor inactivePosColor_ = 0x808080;
    bool shaped_ = true;
    TColor shapeColor_ = 0x743C00; // red 0, green 60, blue 116
    int blockSize_ = 0;
    int spaceSize_ = 0;
    bool blocksOn_ = false;
    bool showFullBlock_ = false;
    int maximum_ = 100;
    int position_ = 0;
    bool hideOnTerminate_ = false;
    std::string caption_;
    bool hasCaption_ = false;
    int captionX_ = 0;
    int captionY_ = 0;
    TAlignment captionAlign_ = taLeftJustify;
    bool autoCaption_ = false;
    bool autoHint_ = false;
    bool showPosAsPct_ = false;

    int borderUnit_ = 2;
    bool rebuildLock_ = false;
    QSize builtFor_;
    TQBarGeometry geometry_{};
    std::vector<TQBlockCell> blocks_;
    std::vector<TCLRArray> columns_;
    TCLRArray inactiveColumn_;
    bool coloursStale_ = true;
    double percent_ = 0;
    int fillPixels_ = 0;
    // The last picture painted; empty after any change to what the bar shows.
    QImage painted_;
};

inline constexpr TControlKind ckQProgressBar = ControlKindOf<TQProgressBar>("TQProgressBar");
