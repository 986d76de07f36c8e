#pragma once
// TdxCustomComponent, the non-visual dx component, and TdxStyleManager,
// which sets one theme for every styled control registered with it.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "controls/dx_types.h"
#include "controls/widgets/dx_custom_control.h"
#include "platform/layout.h"

class TdxCustomStyleControl;

class TdxCustomComponent : public QObject {
    Q_OBJECT
public:
    explicit TdxCustomComponent(QObject* owner) : QObject(owner) {}
    std::string Version() const { return DxVersionBanner(); }
    void SetVersion(const std::string&) {}
};

class TdxStyleManager : public TdxCustomComponent {
    Q_OBJECT
public:
    explicit TdxStyleManager(QObject* owner);
    ~TdxStyleManager() override;

    TdxTheme Theme() const { return theme_; }
    // A new theme fires OnThemeChanged, then repaints the registered controls.
    void SetTheme(TdxTheme theme);

    const std::vector<TdxCustomStyleControl*>& StyledControls() const { return controls_; }
    void RedrawControls();
    // Each control is listed once, in the order first added.
    void AddControls(std::initializer_list<TdxCustomStyleControl*> controls);
    void RemoveControls(std::initializer_list<TdxCustomStyleControl*> controls);

    std::function<void()> OnThemeChanged;

private:
    std::vector<TdxCustomStyleControl*> controls_;
    TdxTheme theme_ = WindowsXP;
};

inline constexpr TControlKind ckdxStyleManager = {
    "TdxStyleManager",
    [](QWidget* parent, const TControlSpec&) -> QObject* { return new TdxStyleManager(parent); }};
