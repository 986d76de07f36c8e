#pragma once
// The news ticker of the top bar: the week's headlines one after the other,
// each for about three seconds, fading from white to silver; the same
// 30 ms clock makes the market's warning line blink. Also the two icons of
// the lower left that open the news panel and the milestones.

#include <span>
#include <string>
#include <vector>

#include "engine/views/news_ticker_state.h"
#include "platform/layout.h"

class TDesktopShell;
class TImage;
class TLabel;
class TMemo;
class TTimer;
struct TWorld;

class TNewsTicker {
public:
    static std::span<const TControlSpec> Layout();

    explicit TNewsTicker(TDesktopShell& shell);
    void Refresh(const TWorld& world);

    // The ticker's lines for the coming week (NewsTickerLines of the view).
    void SetLines(const std::vector<std::string>& lines);
    // Between turns the ticker runs; a turn stops it and empties its line.
    void Start();
    void Stop();

    void NewsTimerTimer();

    TLabel* NewsLabel;
    TMemo* Newsmemo;
    TTimer* NewsTimer;
    TImage* Image68; // the news icon
    TImage* Image69; // the milestones icon

private:
    void BlinkWarningLine();

    TDesktopShell& shell_;
    TNewsTickerState state_;
};
