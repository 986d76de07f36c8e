/*
 * Loads an optional tips text into rich-edit lines, turning a failed load into a log entry so that
 * no standard exception reaches the caller.
 */
#include "management/tips_file.h"

#include <exception>

#include "kxcontrols/widgets/kx_rich_edit_strings.h"
#include "model/file_helpers.h"
#include "model/session_log.h"

void LoadTipsFile(TKxRichEditStrings& lines, const std::string& file)
{
    if (!FileExists(file))
        return;
    try {
        lines.LoadFromFile(ResolvePathCase(file), MaxTipsFileBytes);
    } catch (const std::exception& error) {
        LogWrite("Tips not loaded: " + file + " (" + error.what() + ")", SessionLog::KindError);
    }
}
