#pragma once
// TCustomTrGroupBox and TTrGroupBox: a captioned etched frame that is
// always transparent: only the frame lines and the caption are drawn, and
// controls inside it show the group's parent through both.

#include <QWidget>
#include <string>

#include "controls/widgets/trans_object.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TCustomTrGroupBox : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TCustomTrGroupBox(QWidget* parent, const std::string& name = {});

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TColor Color() const { return trans_.Color(); }
    void SetColor(TColor color) { trans_.SetColor(color); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TTransObject trans_;
    QString caption_;
};

class TTrGroupBox : public TCustomTrGroupBox {
    Q_OBJECT
public:
    using TCustomTrGroupBox::TCustomTrGroupBox;
};

inline constexpr TControlKind ckTrGroupBox = ControlKindOf<TTrGroupBox>("TTrGroupBox");
