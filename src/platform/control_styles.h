#pragma once
// Styles that several control libraries share. The framework declares each
// once, so their values (bsNone, paLeft, ...) are one set everywhere.

// A control's own border: none or a single line.
enum TControlBorderStyle { bsNone, bsSingle };

// Which edge of the owner a pop-up lines up with.
enum TPopupAlignment { paLeft, paRight, paCenter };
