#include "desktop/form_main.h"

TForm_main* Form_main = nullptr;

TForm_main::TForm_main() : TForm("Form_main", "Vexmora 3 Desktop")
{
    resize(1024, 768);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    Con_Between_turns = new QWidget(this);
    Con_Between_turns->setObjectName("Con_Between_turns");
    Con_Between_turns->setVisible(false);
    Image12 = new TImage(Con_Between_turns, "Image12");
    Image12->SetStretch(true);
}

void TForm_main::ShowBetweenTurnsCover()
{
    Con_Between_turns->setGeometry(0, 0, width(), height());
    Image12->setGeometry(0, 0, width(), height());
    Con_Between_turns->setVisible(true);
    Con_Between_turns->raise();
}

void TForm_main::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    // The cover is aligned to fill the window.
    Con_Between_turns->setGeometry(0, 0, width(), height());
    Image12->setGeometry(0, 0, width(), height());
}
