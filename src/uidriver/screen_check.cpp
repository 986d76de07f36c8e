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
#include <QListWidget>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextEdit>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/controls/control.h"
#include "platform/form.h"
#include "platform/string_grid.h"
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
    // The platform wizard's chip choice is a page laid over its board design.
    {"Form_hw_design", "*", "DxStartContainer"},
};

// Controls meant to lie past their parent: the game wizard's pixel preview
// scrolls two copies of its picture, the second waiting right of the first.
constexpr std::pair<const char*, const char*> kDesignedOutside[] = {
    {"Vx3dev", "Image_scroll2"},
};

// Pictures that are meant to be one colour and lists that are empty in a
// game as it starts.
constexpr std::pair<const char*, const char*> kDesignedBlanks[] = {
    // The two late regions' colour markers are plain swatches.
    {"Form_main", "Image23"},
    {"Form_main", "Image24"},
    // The company logo place is never loaded.
    {"Form_company_overview", "CompanyLogo"},
    // No platform has left the market in the first years.
    {"Form_platforms", "platformsgrid3"},
    // No game has been saved yet.
    {"Form_load_game", "ListBox1"},
};

bool IsDesignedBlank(const std::string& form, const QWidget& control)
{
    const std::string name = FromQt(control.objectName());
    return std::any_of(std::begin(kDesignedBlanks), std::end(kDesignedBlanks),
                       [&](const auto& blank) { return form == blank.first && name == blank.second; });
}

bool IsDesignedOutside(const std::string& form, const QWidget& control)
{
    const std::string name = FromQt(control.objectName());
    return std::any_of(
        std::begin(kDesignedOutside), std::end(kDesignedOutside),
        [&](const auto& outside) { return form == outside.first && name == outside.second; });
}

// Whether the widget is the named control or lies inside it.
bool WithinControl(const QWidget* widget, const QWidget* window, const char* name)
{
    for (; widget && widget != window; widget = widget->parentWidget())
        if (widget->objectName() == QLatin1String(name))
            return true;
    return false;
}

// The cover hides the control at the point as designed; a control inside the
// cover is the cover's own and is looked at.
bool IsDesignedOverlap(const std::string& form, const QWidget& control, const QPoint& point)
{
    const QWidget* window = control.window();
    const QWidget* hit = window->childAt(control.mapTo(window, point));
    const std::string name = FromQt(control.objectName());
    for (const TDesignedOverlap& overlap : kDesignedOverlaps) {
        if (form != overlap.form || (name != overlap.control && std::string(overlap.control) != "*"))
            continue;
        if (WithinControl(hit, window, overlap.cover) &&
            !WithinControl(&control, window, overlap.cover))
            return true;
    }
    return false;
}

// A picture, animation or video control that shows one colour all over, as
// an empty or never-painted one does. DIB images are drawn by their
// container, so they are looked at through their window.
std::string Blank(QWidget& control)
{
    static const QStringList pictureClasses = {"TImage", "TDIBImage", "TKxGIFAnimator",
                                               "TAnimate"};
    const QString className = QLatin1String(control.metaObject()->className());
    if (!pictureClasses.contains(className) || control.size().isEmpty())
        return {};
    QWidget* window = control.window();
    const QPixmap shot =
        className == QLatin1String("TDIBImage")
            ? window->grab(QRect(control.mapTo(window, QPoint(0, 0)), control.size()))
            : control.grab();
    const QImage face = shot.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb first = face.pixel(0, 0);
    for (int y = 0; y < face.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        if (std::any_of(line, line + face.width(), [first](QRgb pixel) { return pixel != first; }))
            return {};
    }
    return "shows nothing: all " + std::to_string(face.width()) + "x" +
           std::to_string(face.height()) + " pixels are " +
           FromQt(QColor::fromRgba(first).name(QColor::HexArgb));
}

// A grid with no text below its fixed rows, or a list with no text at all.
std::string Empty(const QWidget& control)
{
    if (const auto* grid = qobject_cast<const TStringGrid*>(&control)) {
        for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
            for (int column = 0; column < grid->ColCount(); ++column)
                if (!ToQt(grid->Cells(column, row)).trimmed().isEmpty())
                    return {};
        return "holds no rows below its heading";
    }
    const auto* list = qobject_cast<const QListWidget*>(&control);
    if (!list)
        return {};
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->text().trimmed().isEmpty())
            return {};
    return "lists nothing";
}

// A custom-drawn box's caption that needs more room than the box gives it;
// such boxes say both sizes.
std::string CutDrawnCaption(QWidget& box)
{
    const QMetaObject& meta = *box.metaObject();
    if (meta.indexOfMethod("CaptionRoom()") < 0 || meta.indexOfMethod("CaptionNeeds()") < 0)
        return {};
    QSize room;
    QSize needs;
    QMetaObject::invokeMethod(&box, "CaptionRoom", Q_RETURN_ARG(QSize, room));
    QMetaObject::invokeMethod(&box, "CaptionNeeds", Q_RETURN_ARG(QSize, needs));
    if (needs.width() <= room.width() && needs.height() <= room.height())
        return {};
    return "its caption needs " + std::to_string(needs.width()) + "x" +
           std::to_string(needs.height()) + " and has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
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
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            !control->isVisible())
            continue;
        const QRect shown = ShownPart(*control);
        if (!shown.isEmpty() && IsDesignedOverlap(name, *control, shown.center()))
            continue;
        if (!IsDesignedOutside(name, *control))
            add(*control, "outside", PastItsParent(*control));
        if (const auto* label = qobject_cast<const QLabel*>(control))
            add(*control, "cut", CutCaption(*label));
        if (const auto* box = qobject_cast<const QAbstractButton*>(control))
            add(*control, "cut", CutBoxText(*box));
        add(*control, "cut", CutDrawnCaption(*control));
        if (!IsDesignedBlank(name, *control)) {
            add(*control, "blank", Blank(*control));
            add(*control, "empty", Empty(*control));
        }
        if (control->isEnabled() && TakesInput(*control) && !shown.isEmpty())
            add(*control, "covered", PressObstacle(*control, shown.center()));
    }
    return problems;
}

std::string ProblemLine(const TScreenProblem& problem)
{
    return problem.form + "\t" + problem.control + "\t" + problem.kind + "\t" + problem.detail;
}

} // namespace uidriver
