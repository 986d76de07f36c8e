#include "platform/layout.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/std_controls.h"

namespace {

constexpr const char* kTagProperty = "vxTag";
constexpr const char* kCancelProperty = "vxCancel";

std::string RowError(const QWidget& form, const TControlSpec& row, const std::string& what)
{
    return FromQt(form.objectName()) + ": layout row \"" + (row.name ? row.name : "") + "\" " +
           what;
}

// The form or the earlier row the row names as its parent.
QObject* OwnerOf(QWidget& form, const TControlSpec& row,
                 const std::map<std::string, QObject*>& built)
{
    if (!row.parent || !*row.parent)
        return &form;
    auto it = built.find(row.parent);
    if (it == built.end())
        throw std::logic_error(RowError(form, row,
                                        std::string("names parent \"") + row.parent +
                                            "\" that is not an earlier row"));
    return it->second;
}

// Makes the row's control under its owner: a control goes in the owner's
// client area; a component under a component is made under the form and
// handed to its owner.
QObject* CreateUnder(QWidget& form, const TControlSpec& row, QObject& owner)
{
    if (auto* container = dynamic_cast<TControlContainer*>(&owner))
        return row.kind.create(&container->ClientArea(), row);
    if (auto* parent = qobject_cast<QWidget*>(&owner))
        return row.kind.create(parent, row);
    QObject* component = row.kind.create(&form, row);
    if (component->isWidgetType()) {
        delete component;
        throw std::logic_error(RowError(form, row, "is a control under a component"));
    }
    component->setParent(&owner);
    return component;
}

void ApplyFont(QWidget& control, const TControlStyle& style)
{
    if (!style.fontName && style.fontSize == 0 && style.fontStyle == fsNone)
        return;
    QFont font = control.font();
    if (style.fontName || style.fontSize > 0) {
        const int size = style.fontSize > 0 ? style.fontSize : font.pointSize();
        font = MapFont(style.fontName ? style.fontName : "MS Sans Serif", size);
    }
    font.setBold(style.fontStyle & fsBold);
    font.setItalic(style.fontStyle & fsItalic);
    font.setUnderline(style.fontStyle & fsUnderline);
    font.setStrikeOut(style.fontStyle & fsStrikeOut);
    control.setFont(font);
}

void ApplyColors(QWidget& control, const TControlStyle& style)
{
    if (style.fontColor == clDefault && style.color == clDefault)
        return;
    QPalette colors = control.palette();
    if (style.fontColor != clDefault) {
        const QColor text = ToQColor(style.fontColor);
        colors.setColor(QPalette::WindowText, text);
        colors.setColor(QPalette::Text, text);
        colors.setColor(QPalette::ButtonText, text);
    }
    if (style.color != clDefault && style.color != clNone) {
        const QColor fill = ToQColor(style.color);
        colors.setColor(QPalette::Window, fill);
        colors.setColor(QPalette::Base, fill);
        colors.setColor(QPalette::Button, fill);
        control.setAutoFillBackground(true);
    }
    control.setPalette(colors);
}

// Adds the names of the object's named descendants.
void NoteNames(const QObject& object, QSet<QString>& names)
{
    for (const QObject* child : object.findChildren<QObject*>())
        if (!child->objectName().isEmpty())
            names.insert(child->objectName());
}

void Place(QWidget& control, const TControlSpec& row)
{
    control.setGeometry(row.left, row.top, row.width, row.height);
    ApplyFont(control, row.style);
    ApplyColors(control, row.style);
    if (row.style.hint)
        control.setToolTip(ToQt(row.style.hint));
    control.setEnabled(!row.style.disabled);
    // A control of a hidden form must still be marked visible so that it
    // shows with the form; only rows marked hidden stay hidden.
    control.setVisible(!row.style.hidden);
}

} // namespace

int ControlTag(const QObject& control)
{
    return control.property(kTagProperty).toInt();
}

void SetControlTag(QObject& control, int tag)
{
    control.setProperty(kTagProperty, tag);
}

bool IsCancelButton(const QObject& control)
{
    return control.property(kCancelProperty).toBool();
}

void SetCancelButton(QObject& control, bool cancel)
{
    control.setProperty(kCancelProperty, cancel);
}

QObject* FindControl(const QObject& form, const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    if (QObject* known = TBindingScope::Known(form, wanted))
        return known;
    return form.findChild<QObject*>(wanted, Qt::FindChildrenRecursively);
}

namespace {
thread_local TBindingScope* innermostScope = nullptr;
} // namespace

TBindingScope::TBindingScope(const QObject& form) : form_(form), outer_(innermostScope)
{
    for (QObject* child : form.findChildren<QObject*>()) {
        QString name = child->objectName();
        if (name.isEmpty())
            continue;
        const auto entry = named_.find(name);
        if (entry == named_.end())
            named_.insert(std::move(name), child);
        else
            entry.value() = nullptr;
    }
    innermostScope = this;
}

TBindingScope::~TBindingScope()
{
    innermostScope = outer_;
}

QObject* TBindingScope::Known(const QObject& form, const QString& name)
{
    if (!innermostScope || &innermostScope->form_ != &form)
        return nullptr;
    QObject* const found = innermostScope->named_.value(name).data();
    return found && found->objectName() == name ? found : nullptr;
}

void BuildControls(QWidget& form, std::span<const TControlSpec> layout)
{
    std::map<std::string, QObject*> built;
    // Every name already in the form, and each new control's with the names
    // of what it made inside itself: one look-up per row instead of a search
    // through the whole form, which grows with every row (the desktop has
    // thousands).
    QSet<QString> taken;
    NoteNames(form, taken);
    for (const TControlSpec& row : layout) {
        if (!row.name || !*row.name)
            throw std::logic_error(RowError(form, row, "has no name"));
        const QString name = QString::fromLatin1(row.name);
        if (built.count(row.name) || taken.contains(name))
            throw std::logic_error(RowError(form, row, "repeats a name"));
        QObject* control = CreateUnder(form, row, *OwnerOf(form, row, built));
        control->setObjectName(name);
        // A new control's Tag already reads 0; most rows leave it there.
        if (row.style.tag != 0)
            SetControlTag(*control, row.style.tag);
        if (row.style.cancel)
            SetCancelButton(*control, true);
        built.emplace(row.name, control);
        NoteNames(*control, taken);
        taken.insert(name);
        if (auto* widget = qobject_cast<QWidget*>(control))
            Place(*widget, row);
    }
}

namespace layout_detail {

void ThrowWrongClass(const QObject& control, const char* expected)
{
    throw TMissingControl("control \"" + FromQt(control.objectName()) + "\" is a " +
                          control.metaObject()->className() + ", not " + expected);
}

} // namespace layout_detail

void BindRows(void* owner, const std::type_info& ownerType, const QObject& form,
              std::span<const TControlSpec> layout)
{
    // One pass over the form's children instead of a search per row: the
    // desktop has thousands. Only the names of rows with hooks are looked
    // up; the first child of each name found is the one bound. Names a
    // binding scope knows need no pass at all.
    QHash<QString, QObject*> controls;
    for (const TControlSpec& row : layout)
        if (row.member || row.on || row.also) {
            const QString name = QString::fromUtf8(row.name);
            controls.insert(name, TBindingScope::Known(form, name));
        }
    if (std::find(controls.cbegin(), controls.cend(), nullptr) != controls.cend())
        for (QObject* child : form.findChildren<QObject*>()) {
            const auto wanted = controls.find(child->objectName());
            if (wanted != controls.end() && !*wanted)
                *wanted = child;
        }
    for (const TControlSpec& row : layout) {
        const auto fail = [&](const std::string& what) {
            throw TMissingControl(FromQt(form.objectName()) + ": row \"" + row.name +
                                  "\": " + what);
        };
        for (const TRowHook& hook : {row.member, row.on, row.also}) {
            if (!hook)
                continue;
            if (*hook.owner != ownerType)
                fail("its hook belongs to another owner than " + std::string(ownerType.name()));
            QObject* const found = controls.value(QString::fromUtf8(row.name));
            if (!found)
                fail("no such control");
            try {
                hook.apply(owner, *found);
            } catch (const TMissingControl& error) {
                fail(error.what());
            }
        }
    }
}
