#pragma once
// Errors of the drawing layer, with the framework's class names and fixed
// English messages.

#include <stdexcept>
#include <string>

// A picture whose data is damaged or of a kind that is not read.
class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened for reading or writing.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
