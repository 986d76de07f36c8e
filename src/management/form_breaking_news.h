#pragma once
// The breaking news box: a headline and its story under "Breaking news !".

#include <string>

#include "platform/form.h"

class TBMPButton;
class TLabel;

class TForm_Breaking_news : public TForm {
    Q_OBJECT
public:
    TForm_Breaking_news();
    std::span<const TControlSpec> Layout() const override;

    // Puts the headline and the story in the box and shows it modally.
    void ShowBreakingNews(const std::string& headline, const std::string& text);
    void Prepare(const std::string& headline, const std::string& text);

    void BMPButton1Click(); // "Close"

    TLabel* Label_headline;
    TLabel* Label_news;
    TBMPButton* BMPButton1;

protected:
    // Return closes the box as its one button does.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm_Breaking_news* Form_Breaking_news;
