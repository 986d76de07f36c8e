#pragma once
// The breaking news that the weekly market steps leave for the end of the
// turn. The globals the steps share with the turn driver and the screens
// (the highest bit width, the news, the publishing-offer answer, the
// desktop's check boxes) are run state, declared in program_run.h.

#include <string>

#include "model/program_run.h"

// Stores the headline and text and sets BreakingNewsPending.
void SetBreakingNews(const std::string& headline, const std::string& text);
