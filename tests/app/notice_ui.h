#pragma once
// The program's GameUi with the notices written down instead of shown.

#include <string>
#include <vector>

#include "app/qt_game_ui.h"

class NoticeUi : public QtGameUi {
public:
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override
    {
        notices.push_back(caption + ": " + text + " (" + std::to_string(displayMs) + ")");
    }
    std::vector<std::string> notices;
};
