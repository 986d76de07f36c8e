#pragma once
// The small screens the weekly turn pops up for an event (the games show,
// the licence offer, breaking news, a publishing offer) open through here.

#include <functional>

class TForm;

// Shows the form through show (which opens it modally) unless it is already
// open: one event opens its screen once, also when a re-entered turn step
// asks again while it shows. While it is open the turn window's timer,
// which keeps pulling the turn window to the front during fast forward, is
// held, and runs again afterwards when it ran before. False when the form
// was already open and show was not called.
bool OpenTurnPopup(TForm& form, const std::function<void()>& show);
