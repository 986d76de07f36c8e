#pragma once
// The outcome of a player's command: done, or refused with the message the
// game shows the player (a caption and a text). A refused command has
// changed nothing.

#include <string>

struct TCommandResult {
    bool Ok = true;
    std::string Caption;
    std::string Text;

    static TCommandResult Done() { return {}; }
    static TCommandResult Refused(std::string caption, std::string text)
    {
        return {false, std::move(caption), std::move(text)};
    }
};
