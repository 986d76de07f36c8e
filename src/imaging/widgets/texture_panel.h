#pragma once
// TEZTexturePanel: a panel whose face is composed once into a 24-bit
// background bitmap (plain colour, texture centred, tiled or stretched, a
// gradient, or a tint over what lies behind it), with its caption, border
// or bevels, a sizing grip and drop shades under chosen child controls.
// Each paint only copies the composed face; it is composed again when a
// property changes, the panel is resized, or RefreshTexture is called.
//
// The user can drag a Moveable panel inside its parent and resize a
// Sizeable one by the grip in its bottom-right corner. A Shape bitmap
// outlines the window (its key colour, the top-left pixel's, is cut away).

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

#include "imaging/widgets/texture_settings.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/controls/frame_3d.h"
#include "platform/layout.h"

class TEZTexturePanel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TEZTexturePanel(QWidget* parent, const std::string& name = {});
    ~TEZTexturePanel() override;

    TEZTextureSettings& Settings() { return *settings_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);
    // The caption's font.
    TFont Font;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // Composes the face again and repaints; the game calls it after it
    // changed what lies behind a see-through panel.
    void RefreshTexture();
    // The same for a panel not showing: it composes when it next paints.
    void RefreshTextureWhenShown();
    void RebuildBackground();
    // The settings' change handler.
    void SettingsChanged();
    // After a see-through panel moved: every see-through panel of the window
    // composes its face again.
    void RefreshBlendPanels();

    // Brings the shade list up to date from the child controls; true when a
    // shaded child moved, or children came or went.
    bool UpdateShadeObjects();
    void DrawShades();

    // The shade list in stream form, and the stored property around it.
    const std::string& ShadeStream() const { return shadeStream_; }
    // Only while the form is designed: copies the stream in, or empties it
    // for nullptr. Raises EShadeStreamError for a damaged stream.
    void SetShadeobjects(const std::string* stream);
    // Raises EShadeStreamError and keeps the current stream when the
    // property is damaged.
    void ReadTheData(const std::string& data);
    std::string WriteTheData() const;

    // The form is being designed: a see-through panel shows a hatched face.
    void SetDesigning(bool designing) { designing_ = designing; }

    const TBitmap& BackBitmap() const { return backBitmap_; }
    int PaintCount() const { return paintCount_; }
    // How often the face was composed.
    int ComposeCount() const { return composeCount_; }
    bool RebuildPending() const { return rebuildPending_; }
    bool BlendPending() const { return blendPending_; }
    bool Sizing() const { return sizing_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowColorToChildren();
    void Rebuilt();
    void PrepareTextureBitmap();
    void PaintFace();
    void CaptureBlend();
    QImage SnapshotBehind() const;
    static void DrawShownFace(QPainter& painter, QWidget& widget, bool withChildren);
    void DrawCaption();
    void DrawBevels();
    void DrawGrip();
    bool InGrip(QPoint at) const;
    void BeginSizing(QPoint at);
    void FinishMove();

    std::string shadeStream_;
    TBitmap textureBitmap_{0, 0, pf24bit};
    TBitmap backBitmap_{0, 0, pf24bit};
    QImage face_;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    bool sizing_ = false;
    QPoint sizingStart_;
    bool ctl3D_ = true;
    std::string caption_;
    bool rebuildPending_ = true;
    int paintCount_ = 0;
    int composeCount_ = 0;
    TColor color_ = clBtnFace;
    std::unique_ptr<TEZTextureSettings> settings_;
    bool blendPending_ = true;
    bool designing_ = false;
    // A drag in progress: where the press was, in the panel and on screen,
    // and where the panel stood.
    bool moving_ = false;
    QPoint movePress_;
    QPoint moveGlobalStart_;
    QPoint moveOrigin_;
    TMouseButton moveButton_ = mbLeft;
    TShiftState moveShift_ = 0;
};

inline constexpr TControlKind ckEZTexturePanel = ControlKindOf<TEZTexturePanel>("TEZTexturePanel");
