#include "engine/screens/form_lng.h"

TForm_lng* Form_lng = nullptr;

TForm_lng::TForm_lng() : TForm("Form_lng", "Options")
{
    resize(400, 300);
    CHK_windowed = new QCheckBox("Windowed mode", this);
    CHK_windowed->setObjectName("CHK_windowed");
    CHK_windowed->setGeometry(16, 16, 300, 24);
    chk_background = new QCheckBox("No black background", this);
    chk_background->setObjectName("chk_background");
    chk_background->setGeometry(16, 48, 300, 24);
}
