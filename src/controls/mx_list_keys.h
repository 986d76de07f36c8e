#pragma once
// Which row a key selects in the Mx combo box and its drop-down list. Up and
// Down step one row and stop at the ends; the page keys step a page of
// rows less one, Home and End go to the first and last row. The answer is
// -1 when the key leaves the selection where it is.

enum TMxListKey { lkUp, lkDown, lkPageUp, lkPageDown, lkHome, lkEnd };

// current: the highlighted row (list open) or the item index (closed), -1
// for none; pageRows: the rows the open list shows (at least 1 is used).
int RowForKey(TMxListKey key, int current, int count, int pageRows);

// The key a virtual-key code stands for; false for any other key.
bool ListKeyOf(int virtualKey, TMxListKey& key);
