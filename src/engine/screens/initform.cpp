#include "engine/screens/initform.h"

TInitform* Initform = nullptr;

TInitform::TInitform() : TForm("Initform", "Turn...")
{
    resize(480, 320);
    lbl_news1 = new TLabel(this, "lbl_news1");
    lbl_news1->SetBounds(16, 200, 448, 20);
    lbl_news2 = new TLabel(this, "lbl_news2");
    lbl_news2->SetBounds(16, 224, 448, 20);
    lbl_news3 = new TLabel(this, "lbl_news3");
    lbl_news3->SetBounds(16, 248, 448, 20);
}

void TInitform::PushNewsLine(const std::string& text)
{
    lbl_news3->SetCaption(lbl_news2->Caption());
    lbl_news2->SetCaption(lbl_news1->Caption());
    lbl_news1->SetCaption(text);
}
