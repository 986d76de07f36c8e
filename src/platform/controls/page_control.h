#pragma once
// TPageControl and TTabSheet: pages behind tabs. A tab sheet made with a
// page control as its parent becomes its last page. ActivePage and
// ActivePageIndex switch pages; OnChange runs when the user picks a tab,
// not when code switches.

#include <QTabWidget>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TPageControl;

class TTabSheet : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent, const std::string& name = {});

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TPageControl* PageControl() const { return pageControl_; }
    int PageIndex() const;

    // Only the page control shows a sheet: one made visible while another
    // is the active page stays hidden.
    void setVisible(bool visible) override;

private:
    TPageControl* pageControl_ = nullptr;
    std::string caption_;
};

class TPageControl : public TControl<QTabWidget> {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent, const std::string& name = {});

    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    // A sheet of another page control is ignored.
    void SetActivePage(TTabSheet* sheet);
    int ActivePageIndex() const { return currentIndex(); }
    // An index outside the pages is ignored.
    void SetActivePageIndex(int index);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnChange;

private:
    friend class TTabSheet;
    void AddSheet(TTabSheet& sheet);
    bool switchingByCode_ = false;
};

inline constexpr TControlKind ckPageControl = ControlKindOf<TPageControl>("TPageControl");
inline constexpr TControlKind ckTabSheet = ControlKindOf<TTabSheet>("TTabSheet");
