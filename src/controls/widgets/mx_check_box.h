#pragma once
// TMxCheckBox: a check box painted on a canvas cell editor: an 11-pixel
// classic box (13 with a visual style) placed by the alignments, the caption
// beside it, hot and pressed looks, and toggling by a left click on the box
// (on the whole control with coExpandActiveRect) or the space bar. OnChange
// runs when Checked changes; OnClick on any left click.

#include <functional>
#include <string>

#include "controls/widgets/mx_canvas_cell_editor.h"
#include "platform/layout.h"

enum TCheckBoxOption : unsigned { coExpandActiveRect = 1 };
using TCheckBoxOptions = unsigned;

class TMxCheckBox : public TMxCanvasCellEditor {
    Q_OBJECT
    Q_PROPERTY(bool checked READ Checked)
public:
    explicit TMxCheckBox(QWidget* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    // A change repaints the box and raises OnChange.
    void SetChecked(bool checked);
    bool Grayed() const { return grayed_; }
    // Stored only: nothing draws a grayed box.
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    TCheckBoxOptions Options() const { return options_; }
    void SetOptions(TCheckBoxOptions options);
    bool Pressed() const { return pressed_; }
    bool Hot() const { return hot_; }

    // 13 with a visual style, 11 without.
    static int BoxSize();
    // Where the mouse toggles, in client coordinates.
    TRect ActiveRect() const;
    // Where the box is painted, in client coordinates.
    TRect BoxRect() const;

    void Paint(TCanvas& canvas) override;

    // Where a player presses to toggle the box, in widget coordinates.
    Q_INVOKABLE QPoint TogglePoint() const;

    std::function<void()> OnChange;

protected:
    void DrawCheck(TCanvas& canvas);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool Active(TPoint at) const;
    void SetHot(bool hot);
    void SetPressed(bool pressed);

    std::string caption_;
    bool checked_ = false;
    bool pressed_ = false;
    bool grayed_ = false;
    bool hot_ = false;
    int indent_ = 4;
    TCheckBoxOptions options_ = 0;
};

inline constexpr TControlKind ckMxCheckBox = ControlKindOf<TMxCheckBox>("TMxCheckBox");
