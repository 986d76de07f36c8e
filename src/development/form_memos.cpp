/*
 * Defines an empty form and the global pointer for it.
 */
#include "development/form_memos.h"

TForm_memos* Form_memos = nullptr;

TForm_memos::TForm_memos() : TForm("Form_memos", "") {}
