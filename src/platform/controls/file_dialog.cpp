/*
 * Runs the open and save dialogs and stores the chosen path in FileName. Execute packs the
 * component's fields into a request and hands it to the hook if one is set, otherwise to Qt's
 * dialog through AskUser. Both answer with nullopt for a cancel, which leaves FileName as it was.
 */
#include "platform/controls/file_dialog.h"

#include <QFileDialog>
#include <algorithm>
#include <filesystem>

#include "model/text_helpers.h"
#include "platform/text_codec.h"

namespace {

FileDialogHook fileDialogHook;

std::optional<std::string> AskUser(const TFileDialogRequest& request)
{
    // An absolute fileName, as a previous choice leaves it, replaces initialDir when the paths are
    // joined.
    const QString start =
        ToQt(request.fileName.empty()
                 ? request.initialDir
                 : (std::filesystem::path(request.initialDir) / request.fileName).string());
    const QString filter = ToQt(FilterToQt(request.filter));
    const QString chosen =
        request.save ? QFileDialog::getSaveFileName(nullptr, ToQt(request.title), start, filter)
                     : QFileDialog::getOpenFileName(nullptr, ToQt(request.title), start, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return FromQt(chosen);
}

} // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    // An empty hook brings the real dialogs back.
    fileDialogHook = std::move(hook);
}

std::string FilterToQt(const std::string& filter)
{
    std::string qtFilter;
    // Fields count from 1 and come in pairs, description then patterns, hence the step of 2.
    for (int field = 1; field <= CountFields(filter, "|"); field += 2) {
        const std::string description = GetField(filter, field, "|");
        const std::string patterns = GetField(filter, field + 1, "|");
        if (description.empty() && patterns.empty())
            continue;
        std::string spaced = patterns;
        // Qt separates patterns by spaces: "Images|*.bmp;*.png" becomes "Images (*.bmp *.png)".
        std::replace(spaced.begin(), spaced.end(), ';', ' ');
        if (!qtFilter.empty())
            qtFilter += ";;";
        qtFilter += description + " (" + spaced + ")";
    }
    return qtFilter;
}

TOpenDialog::TOpenDialog(QObject* parent, const std::string& name) : QObject(parent)
{
    setObjectName(ToQt(name));
}

bool TOpenDialog::Execute()
{
    const TFileDialogRequest request{Saving(), Title, InitialDir, Filter, FileName};
    std::optional<std::string> chosen = fileDialogHook ? fileDialogHook(request) : AskUser(request);
    if (!chosen)
        return false;
    FileName = *chosen;
    // With DefaultExt "txt", "notes" becomes "notes.txt", while "notes.old" stays.
    if (Saving() && !DefaultExt.empty() && !std::filesystem::path(FileName).has_extension())
        FileName += "." + DefaultExt;
    return true;
}
