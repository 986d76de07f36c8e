/*
 * Sets only the name and caption of the start form.
 */
#include "engine/screens/form_vx2_starter.h"

TForm_VX2Starter* Form_VX2Starter = nullptr;

TForm_VX2Starter::TForm_VX2Starter() : TForm("Form_VX2Starter", "Vexmora 3") {}
