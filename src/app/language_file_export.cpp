/*
 * Hands the forms that exist at the time of the call to the language exporter, so CreateAllForms
 * must run first.
 */
#include "app/language_file_export.h"

#include <vector>

#include "app/forms.h"
#include "model/file_helpers.h"
#include "platform/form.h"
#include "screens/language_export.h"

void ExportDefaultLanguage()
{
    const std::vector<TForm*>& forms = AllForms();
    const std::vector<QWidget*> widgets(forms.begin(), forms.end());
    ExportLanguageFile(widgets, AppDir() + "Test.lng");
}
