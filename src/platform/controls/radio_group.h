#pragma once
// TRadioGroup: a group box of radio buttons, one per line of Items, laid out
// in Columns. ItemIndex is kept within -1..Items.Count-1 (a larger value
// selects the last line); changing Items keeps it where it still fits.
// OnClick runs whenever ItemIndex changes, by the user or by code.

#include <QGroupBox>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"
#include "platform/layout.h"

class QRadioButton;

class TRadioGroup : public TControl<QGroupBox> {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent, const std::string& name = {});

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The button of a line (for tests and for screens that disable one).
    QRadioButton* Button(int index) const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ItemsChanged();
    void ColourMark(QRadioButton& button) const;
    void ArrangeButtons();
    void ButtonToggled(int index, bool on);

    TStringList items_;
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

// The row's caption is the group's caption on its first line and the
// Items on the lines after it.
QObject* MakeRadioGroup(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckRadioGroup{"TRadioGroup", &MakeRadioGroup};
