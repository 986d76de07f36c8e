#pragma once
// TUpDown: a pair of arrow buttons that step Position between Min and Max.
// With an Associate edit, the edit shows Position (with thousands
// separators unless Thousands is off), and a number typed into the edit is
// where the next step starts from. Associating moves and resizes nothing:
// the form places the edit and the arrows side by side. OnClick runs after
// each user step, not when code sets Position.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/edit.h"
#include "platform/layout.h"

class QToolButton;

enum TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent, const std::string& name = {});

    int Min() const { return min_; }
    void SetMin(int value);
    int Max() const { return max_; }
    void SetMax(int value);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int step) { increment_ = step; }
    // Stepping past one end goes on from the other.
    void SetWrap(bool on) { wrap_ = on; }
    void SetThousands(bool on);
    TEdit* Associate() const { return associate_; }
    void SetAssociate(TEdit* edit);

    // One step as the arrow buttons take it.
    void StepBy(TUDBtnType button);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void(TUDBtnType button)> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowInAssociate();
    void ReadAssociate();

    QToolButton* up_;
    QToolButton* down_;
    QPointer<TEdit> associate_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool thousands_ = true;
};

inline constexpr TControlKind ckUpDown = ControlKindOf<TUpDown>("TUpDown");
