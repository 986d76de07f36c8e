#pragma once
// Exception classes of the DIB image library. Each carries a fixed English
// message; callers show it as it is.

#include <stdexcept>
#include <string>

class EDIBError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EDIBCompressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EDIBFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EDIBPaletteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stream that ends before the bytes a reader needs ("Stream read error").
class EDIBReadError : public std::runtime_error {
public:
    EDIBReadError() : std::runtime_error("Stream read error") {}
};

// A list index outside the list ("List index out of bounds (n)").
class EDIBListError : public std::out_of_range {
public:
    explicit EDIBListError(int index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
    {
    }
};

// An object that cannot take the settings of another ("Cannot assign a X to a Y").
class EDIBAssignError : public std::runtime_error {
public:
    EDIBAssignError(const std::string& source, const std::string& dest)
        : std::runtime_error("Cannot assign a " + source + " to a " + dest)
    {
    }
};

// A picture file that cannot be opened or decoded.
class EDIBPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of the pixel memory of a window-system image
// ("Windows error (n) text").
class EDIBSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of a windowless DIB control or of its templates.
class EDIBControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
