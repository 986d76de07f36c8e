#pragma once
// The stream error of the Kx readers: a stream whose data cannot be read
// as what it claims to be.

#include <stdexcept>
#include <string>

inline constexpr const char* StreamReadErrorText = "Stream read error";

class EReadError : public std::runtime_error {
public:
    EReadError() : std::runtime_error(StreamReadErrorText) {}
    using std::runtime_error::runtime_error;
};
