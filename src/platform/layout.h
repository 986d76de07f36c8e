#pragma once
// A form's controls declared as data: one row per control (kind, name,
// parent, bounds, caption, style), turned into widgets by one builder. The
// row's name becomes the control's objectName, so a form's code finds its
// controls by the names every reader knows them by.

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/colors.h"
#include "platform/font_style.h"
#include "platform/text_codec.h"

struct TControlSpec;

// Makes one control of a kind under the parent and gives it the row's
// caption the way that kind shows a caption. Widgets are placed by the
// builder; non-visual components (timers, menus, players) are QObjects.
using TControlFactory = QObject* (*)(QWidget* parent, const TControlSpec& spec);

// What a layout row makes. Each control library declares its kinds next to
// its classes (`ckLabel`, `ckBMPButton`, ...); declaring one is all it takes
// for every form to use it.
struct TControlKind {
    const char* className;
    TControlFactory create;
};

// How a row looks beyond its bounds and caption. The defaults keep what
// the parent has: its font, its colours, visible and enabled.
struct TControlStyle {
    const char* fontName = nullptr;
    int fontSize = 0;
    uint8_t fontStyle = fsNone;
    TColor fontColor = clDefault;
    TColor color = clDefault;
    bool hidden = false;
    bool disabled = false;
    const char* hint = nullptr;
    int tag = 0;
};

struct TControlSpec {
    TControlKind kind;
    const char* name;
    const char* parent; // "" for the form itself, else an earlier row's name
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    TControlStyle style;
};

// Fonts the layouts name often.
inline constexpr TControlStyle fsArial8{"Arial", 8};
inline constexpr TControlStyle fsArial10{"Arial", 10};
inline constexpr TControlStyle fsArial10Bold{"Arial", 10, fsBold};

// A control's Tag, the integer the screens keep a table index or a small
// state in, is held as a dynamic property so every kind has one.
int ControlTag(const QObject& control);
void SetControlTag(QObject& control, int tag);

// A control whose children sit in an inner widget (a scroll box's scrolled
// area) names that widget, so rows under it land there.
class TControlContainer {
public:
    virtual ~TControlContainer() = default;
    virtual QWidget& ClientArea() = 0;
};

// Creates every row's control in table order, which is also the tab order:
// name, bounds, caption, font, colours, visibility, enabled state, hint and
// tag. A row under a component (a menu item under its menu) becomes that
// component's child. Throws std::logic_error for an empty or repeated name, a
// parent that is not an earlier row or a control under a component, naming
// the form and the row.
void BuildControls(QWidget& form, std::span<const TControlSpec> layout);

// The error Bind throws: a form's code asked for a control its layout lacks.
class TMissingControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

QObject* FindControl(const QObject& form, const char* name);

// Binds a typed member to the control of that name; a missing name or a
// control of another class is a programming error and throws.
template <typename Control> void Bind(Control*& member, const QObject& form, const char* name)
{
    QObject* found = FindControl(form, name);
    member = qobject_cast<Control*>(found);
    if (!member)
        throw TMissingControl(FromQt(form.objectName()) + ": no control \"" + name +
                              "\" of class " + Control::staticMetaObject.className());
}

// The factory of a kind whose class is made from its parent alone and shows
// a caption through SetCaption (when it has one).
template <typename Control> QObject* MakeControl(QWidget* parent, const TControlSpec& spec)
{
    auto* control = new Control(parent);
    if constexpr (requires { control->SetCaption(std::string{}); })
        control->SetCaption(spec.caption ? spec.caption : "");
    return control;
}

template <typename Control> constexpr TControlKind ControlKindOf(const char* className)
{
    return {className, &MakeControl<Control>};
}
