#pragma once
// The silent abort: ends the operation that raises it without a message;
// the application's handler swallows it.

#include <stdexcept>

class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation aborted") {}
};
