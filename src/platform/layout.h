#pragma once
// A form's controls declared as data: one row per control (kind, name,
// parent, bounds, caption, style), turned into widgets by one builder. The
// row's name becomes the control's objectName, so a form's code finds its
// controls by the names every reader knows them by.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/colors.h"
#include "platform/controls/control.h"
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
    // The window's cancel button: Escape pressed on the window clicks it
    // (see TForm), while the player can use it.
    bool cancel = false;
};

// What a row does with its control once made, for the object that owns the
// row (a form, or a desktop page): store it in a member, or attach one of the
// owner's handlers to one of its events. Made by `Member`, `Element`, `Click`
// and `On` below.
struct TRowHook {
    const std::type_info* owner = nullptr;
    void (*apply)(void* owner, QObject& control) = nullptr;
    explicit operator bool() const { return apply != nullptr; }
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
    // The owner's member the control is kept in, and up to two handlers.
    TRowHook member{};
    TRowHook on{};
    TRowHook also{};
};

// The parent's font and colours, visible and enabled: for a row whose hooks
// follow its style.
inline constexpr TControlStyle kPlainStyle{};
// The same, hidden until the screen shows it.
inline constexpr TControlStyle kHiddenStyle{.hidden = true};
// A row whose control is kept in no member, for a row with handlers only.
inline constexpr TRowHook kNoMember{};
// A cancel button with the parent's font and colours.
inline constexpr TControlStyle kCancelStyle{.cancel = true};
// A style made the window's cancel button, its look kept.
constexpr TControlStyle AsCancel(TControlStyle style)
{
    style.cancel = true;
    return style;
}
// Fonts the layouts name often.
inline constexpr TControlStyle fsArial8{"Arial", 8};
inline constexpr TControlStyle fsArial10{"Arial", 10};
inline constexpr TControlStyle fsArial10Bold{"Arial", 10, fsBold};

// A control's Tag, the integer the screens keep a table index or a small
// state in, is held as a dynamic property so every kind has one.
int ControlTag(const QObject& control);
void SetControlTag(QObject& control, int tag);

// Whether the control is a cancel button (its row's style says so).
bool IsCancelButton(const QObject& control);
void SetCancelButton(QObject& control, bool cancel);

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
// the form and the row. Rows' hooks are left to BindRows.
void BuildControls(QWidget& form, std::span<const TControlSpec> layout);

// Applies the rows' hooks for their owner to the controls of the form built
// from them: members bound, handlers attached. Throws TMissingControl,
// naming the form and the row, for a control that is missing or of another
// class than the member or event expects, and for a hook of another owner.
void BindRows(void* owner, const std::type_info& ownerType, const QObject& form,
              std::span<const TControlSpec> layout);
template <typename Owner>
void BindRows(Owner& owner, const QObject& form, std::span<const TControlSpec> layout)
{
    BindRows(&owner, typeid(Owner), form, layout);
}

// A form that owns its whole layout: creates the controls, then binds and
// wires them.
template <typename Form> void BuildControls(Form& form, std::span<const TControlSpec> layout)
{
    BuildControls(static_cast<QWidget&>(form), layout);
    BindRows(form, form, layout);
}

// The error Bind throws: a form's code asked for a control its layout lacks.
class TMissingControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

QObject* FindControl(const QObject& form, const char* name);

// While it lives, FindControl, Bind and BindRows find the names under its
// form in one index of the form's named objects, made when the scope begins,
// instead of walking the whole form once per name. The desktop holds one
// while its parts bind their rows: it has thousands of controls and its
// parts bind hundreds of names. The answers stay those of a walk: a name the
// index lacks, or held by more than one object, or whose object has been
// renamed or deleted since, is searched in the form as before. Scopes nest.
class TBindingScope {
public:
    explicit TBindingScope(const QObject& form);
    ~TBindingScope();
    TBindingScope(const TBindingScope&) = delete;
    TBindingScope& operator=(const TBindingScope&) = delete;

    // The one object under `form` that holds the name, when the innermost
    // scope is of that form and knows it for sure; otherwise null.
    static QObject* Known(const QObject& form, const QString& name);

private:
    const QObject& form_;
    QHash<QString, QPointer<QObject>> named_; // null: held more than once
    TBindingScope* outer_;
};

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

// ---- Row hooks ------------------------------------------------------------

namespace layout_detail {

template <typename T> struct MemberPointer;
template <typename Class, typename Type> struct MemberPointer<Type Class::*> {
    using Owner = Class;
    using Value = Type;
};
template <auto pointer> using OwnerOf = typename MemberPointer<decltype(pointer)>::Owner;
template <auto pointer> using ValueOf = typename MemberPointer<decltype(pointer)>::Value;

[[noreturn]] void ThrowWrongClass(const QObject& control, const char* expected);

template <typename Control> Control& Typed(QObject& control)
{
    // Events live in mix-in bases that are no QObjects, so the cast is the
    // language's, not Qt's.
    auto* typed = dynamic_cast<Control*>(&control);
    if (!typed) {
        if constexpr (requires { Control::staticMetaObject; })
            ThrowWrongClass(control, Control::staticMetaObject.className());
        else
            ThrowWrongClass(control, "a control with this event");
    }
    return *typed;
}

template <typename Slot> void Store(Slot& slot, QObject& control)
{
    using Control = std::remove_pointer_t<Slot>;
    slot = &Typed<Control>(control);
}

} // namespace layout_detail

// The row's control is kept in this member of the owner:
// `Member<&Tform_bank::BMPButton1>`.
template <auto member>
inline constexpr TRowHook Member{
    &typeid(layout_detail::OwnerOf<member>), [](void* owner, QObject& control) {
        layout_detail::Store(static_cast<layout_detail::OwnerOf<member>*>(owner)->*member, control);
    }};

// The row's control is element `index` of this array member of the owner.
template <auto array, std::size_t index>
inline constexpr TRowHook Element{
    &typeid(layout_detail::OwnerOf<array>), [](void* owner, QObject& control) {
        layout_detail::Store((static_cast<layout_detail::OwnerOf<array>*>(owner)->*array)[index],
                             control);
    }};

// The owner's handler answers this event of the control, with the event's
// arguments: `On<&TComboBox::OnChange, &TVx3dev::ComboBox1Change>`.
template <auto event, auto handler>
inline constexpr TRowHook On{
    &typeid(layout_detail::OwnerOf<handler>), [](void* owner, QObject& control) {
        auto* self = static_cast<layout_detail::OwnerOf<handler>*>(owner);
        layout_detail::Typed<layout_detail::OwnerOf<event>>(control).*event =
            [self](auto&&... args) { (self->*handler)(std::forward<decltype(args)>(args)...); };
    }};

// The owner's handler answers the control's click: `Click<&Tform_bank::but_loanClick>`.
template <auto handler> inline constexpr TRowHook Click = On<&TClickEvent::OnClick, handler>;

// The owner's handler answers the control's click with the control's Tag, as
// it is when clicked; for a row of strips that share one handler:
// `TagClick<&TForm_factory_assembly::But_line1_startClick>`.
template <auto handler>
inline constexpr TRowHook TagClick{
    &typeid(layout_detail::OwnerOf<handler>), [](void* owner, QObject& control) {
        auto* self = static_cast<layout_detail::OwnerOf<handler>*>(owner);
        QObject* clicked = &control;
        layout_detail::Typed<TClickEvent>(control).OnClick = [self, clicked] {
            (self->*handler)(ControlTag(*clicked));
        };
    }};

// The control's click hides the owner's widget kept in this member, a panel
// closed by its own button: `Hides<&TForm_development::dxContainer4>`.
template <auto member>
inline constexpr TRowHook Hides{
    &typeid(layout_detail::OwnerOf<member>), [](void* owner, QObject& control) {
        auto* self = static_cast<layout_detail::OwnerOf<member>*>(owner);
        layout_detail::Typed<TClickEvent>(control).OnClick = [self] { (self->*member)->hide(); };
    }};

// The control's click closes the owner, a form: `Closes<Tform_cpu>`.
template <typename Form>
inline constexpr TRowHook Closes{&typeid(Form), [](void* owner, QObject& control) {
                                     auto* form = static_cast<Form*>(owner);
                                     layout_detail::Typed<TClickEvent>(control).OnClick = [form] {
                                         form->Close();
                                     };
                                 }};
