#include "uidriver/screen_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/controls/control.h"
#include "platform/form.h"
#include "platform/text_codec.h"
#include "platform/window_stack.h"
#include "uidriver/screen_driver.h"

namespace uidriver {

namespace {

std::string Bounds(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// A control a player clicks, types into or picks from.
bool TakesInput(const QWidget& widget)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
        return !memo->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&widget))
        return !rich->isReadOnly();
    return HasClickHandler(widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}


// A check box or radio button whose text runs past the room beside its mark.
std::string CutBoxText(const QAbstractButton& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const bool radio = qobject_cast<const QRadioButton*>(&box) != nullptr;
    if (!radio && !qobject_cast<const QCheckBox*>(&box))
        return {};
    const QRect room = box.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &box);
    const int wide = box.fontMetrics().horizontalAdvance(box.text());
    if (box.text().isEmpty() || wide <= room.width())
        return {};
    return "\"" + FromQt(box.text()) + "\" needs " + std::to_string(wide) + " and has " +
           std::to_string(room.width());
}

// Overlaps the screens are built with. A control named "*" stands for every
// control the cover lies over; the cover is the control hit or a container
// holding it.
struct TDesignedOverlap {
    const char* form;
    const char* control;
    const char* cover;
};

constexpr TDesignedOverlap kDesignedOverlaps[] = {
    // Each page arrow is drawn by a picture under a see-through link of the
    // same place, which takes the click.
    {"Form_main", "Image15", "URLtransparantLabel32"},
    {"Form_main", "Image27", "URLtransparantLabel33"},
    {"Form_main", "Image30", "URLtransparantLabel34"},
    {"Form_main", "Image31", "URLtransparantLabel35"},
    {"Form_main", "Image28", "URLtransparantLabel30"},
    {"Form_main", "Image29", "URLtransparantLabel31"},
    // The notice's background picture closes it, as its text does.
    {"Message_box", "Image1", "Label1"},
    // The job interview is a page laid over the hiring page.
    {"Form_employees", "*", "dxContainer1"},
    // The booth choice is a page laid over the show's closing panel.
    {"Form_E3", "*", "dxContainer1"},
};

bool IsDesignedOverlap(const std::string& form, const QWidget& control, const QPoint& point)
{
    const QWidget* window = control.window();
    const QWidget* hit = window->childAt(control.mapTo(window, point));
    const std::string name = FromQt(control.objectName());
    for (const TDesignedOverlap& overlap : kDesignedOverlaps) {
        if (form != overlap.form || (name != overlap.control && std::string(overlap.control) != "*"))
            continue;
        for (const QWidget* cover = hit; cover && cover != window; cover = cover->parentWidget())
            if (cover->objectName() == QLatin1String(overlap.cover))
                return true;
    }
    return false;
}

} // namespace

// A caption wider or, by its lines, taller than its label.
std::string CutCaption(const QLabel& label)
{
    if (label.wordWrap() || label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return {};
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split('\n');
    int wide = 0;
    for (const QString& line : lines)
        wide = std::max(wide, metrics.horizontalAdvance(line));
    const int high = static_cast<int>(lines.size()) * metrics.height();
    const QRect room = label.contentsRect();
    if (wide <= room.width() && high <= room.height())
        return {};
    return "\"" + FromQt(label.text()) + "\" needs " + std::to_string(wide) + "x" +
           std::to_string(high) + " and has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
}

// A control running past its parent, which cuts it; scrolled content is
// meant to.
std::string PastItsParent(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (!parent || parent->rect().contains(control.geometry()) ||
        parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return {};
    return Bounds(control.geometry()) + " runs past its parent " +
           FromQt(parent->objectName()) + " of " + std::to_string(parent->width()) + "x" +
           std::to_string(parent->height());
}

std::vector<TScreenProblem> CheckWindow(const TForm& form)
{
    std::vector<TScreenProblem> problems;
    const std::string name = FromQt(form.objectName());
    const auto add = [&](const QWidget& control, const char* kind, std::string detail) {
        if (!detail.empty())
            problems.push_back({name, FromQt(control.objectName()), kind, std::move(detail)});
    };
    const QPoint middle = form.mapToGlobal(form.rect().center());
    if (const TForm* front = WindowStack::FormAt(middle); front && front != &form)
        problems.push_back({name, "", "behind", "its middle lies under " +
                                                    FromQt(front->objectName())});
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            !control->isVisible())
            continue;
        add(*control, "outside", PastItsParent(*control));
        if (const auto* label = qobject_cast<const QLabel*>(control))
            add(*control, "cut", CutCaption(*label));
        if (const auto* box = qobject_cast<const QAbstractButton*>(control))
            add(*control, "cut", CutBoxText(*box));
        const QRect shown = ShownPart(*control);
        if (control->isEnabled() && TakesInput(*control) && !shown.isEmpty() &&
            !IsDesignedOverlap(name, *control, shown.center()))
            add(*control, "covered", PressObstacle(*control, shown.center()));
    }
    return problems;
}

std::string ProblemLine(const TScreenProblem& problem)
{
    return problem.form + "\t" + problem.control + "\t" + problem.kind + "\t" + problem.detail;
}

} // namespace uidriver
