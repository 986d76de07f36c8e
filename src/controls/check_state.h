#pragma once
// The three states of a check box and the order a click steps through
// them: unchecked, then grayed when grayed is allowed, then checked.

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

TCheckBoxState NextCheckState(TCheckBoxState state, bool allowGrayed);
