/*
 * Walks the child widgets of each given form and turns those with an object name, a hint and an
 * exported class into language entries, which are formatted and written as one file.
 * CollectLanguageEntries gathers without touching the disk, and ExportLanguageFile adds the
 * formatting and writing. The class table decides both whether a control is exported and whether
 * its text is read.
 */
#include "screens/language_export.h"

#include <QWidget>

#include "controls/widgets/dx_custom_control.h"
#include "model/file_helpers.h"
#include "platform/std_controls.h"
#include "platform/text_codec.h"

namespace {

struct TExportedClass {
    const char* className;
    TLanguageTextLine textLine;
};

// Matched by class name through the class's ancestry, so a class that
// derives from one of these is exported too.
constexpr TExportedClass ExportedClasses[] = {
    {"TEdit", TLanguageTextLine::Text},
    {"TLabel", TLanguageTextLine::Caption},
    {"TdxCheckbox", TLanguageTextLine::Caption},
    {"TURLtransparantLabel", TLanguageTextLine::Caption},
    {"TdxContainer", TLanguageTextLine::Caption},
    {"TdxButton", TLanguageTextLine::Caption},
    {"TButton", TLanguageTextLine::Caption},
    {"TCheckBox", TLanguageTextLine::Caption},
    {"TImage", TLanguageTextLine::None},
    {"TDIBImage", TLanguageTextLine::None},
    {"TTrackBar", TLanguageTextLine::None},
    {"TStringGrid", TLanguageTextLine::None},
    {"TswStringGrid", TLanguageTextLine::None},
    {"TListBox", TLanguageTextLine::None},
};

// Returns the first row whose class the control is or derives from, so for a control matching two
// rows the earlier one decides its text line. Null means the control is not exported. The pointer
// leads into the constant table and stays valid.
const TExportedClass* ExportedClassOf(const QObject& control)
{
    for (const TExportedClass& exported : ExportedClasses)
        if (control.inherits(exported.className))
            return &exported;
    return nullptr;
}

// The caption or text of a control of the classes with a text line.
std::string TextOf(const QObject& control)
{
    if (const auto* edit = qobject_cast<const TEdit*>(&control))
        return edit->Text();
    if (const auto* label = qobject_cast<const TLabel*>(&control))
        return label->Caption();
    if (const auto* button = qobject_cast<const TButton*>(&control))
        return button->Caption();
    if (const auto* box = qobject_cast<const TCheckBox*>(&control))
        return box->Caption();
    if (const auto* styled = qobject_cast<const TdxCustomControl*>(&control))
        return styled->Caption();
    // A control that none of the casts matches gets an empty text, yet its entry is still exported
    // with its hint.
    return {};
}

void CollectForm(const QWidget& form, std::vector<TLanguageEntry>& entries)
{
    const std::string owner = FromQt(form.objectName());
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Names beginning with "qt_" belong to children Qt creates inside its own widgets, such as
        // a scroll area's viewport.
        if (name.isEmpty() || name.startsWith("qt_") || control->toolTip().isEmpty())
            continue;
        const TExportedClass* exported = ExportedClassOf(*control);
        if (!exported)
            continue;
        TLanguageEntry entry{
            owner, FromQt(name), exported->textLine, {}, FromQt(control->toolTip())};
        // For a class without a text line Text stays empty: a TImage with a hint yields its owner,
        // name and hint alone.
        if (exported->textLine != TLanguageTextLine::None)
            entry.Text = TextOf(*control);
        entries.push_back(std::move(entry));
    }
}

} // namespace

// The pointers are dereferenced unchecked, so none may be null.
std::vector<TLanguageEntry> CollectLanguageEntries(std::span<QWidget* const> forms)
{
    std::vector<TLanguageEntry> entries;
    for (const QWidget* form : forms)
        CollectForm(*form, entries);
    return entries;
}

void ExportLanguageFile(std::span<QWidget* const> forms, const std::string& fileName)
{
    if (!WriteFileAtomically(fileName, FormatLanguageFile(CollectLanguageEntries(forms)), false))
        throw EFCreateError("Cannot create file \"" + fileName + "\".");
}
