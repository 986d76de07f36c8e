#pragma once
// Reading and replacing entries of a class's virtual method table, to
// redirect one virtual method of a class (of every object of it at once)
// to a function of our own. The table is shared by the whole process: a
// replacement is meant for start-up or one-time use, before other threads
// call the method.
//
// A class's table is reached through any object of it (VirtualTableOf);
// indexes count the table's code addresses from 1 in declaration order (a
// virtual destructor takes two entries). A replacement is a function whose
// first parameter takes the object the method is called on.

#include <cstdint>

using TVirtualTable = void* const*;

// The virtual method table of the object's dynamic class.
template <typename Polymorphic> TVirtualTable VirtualTableOf(const Polymorphic& object)
{
    static_assert(__is_polymorphic(Polymorphic), "only classes with virtual methods have a table");
    return *reinterpret_cast<const TVirtualTable*>(&object);
}

// The code address at the 1-based index of the table.
void* VirtualSlotAddress(TVirtualTable table, int32_t index);
// Makes the entry writable, writes the address, restores the entry's old
// protection and answers the address it replaced. When the protection
// cannot be changed nothing is written and the current address is answered.
void* ReplaceVirtualSlot(TVirtualTable table, int32_t index, void* address);
// The smallest 1-based index whose entry holds the address. The search does
// not stop at the table's end: the address must be in the table.
int32_t FindVirtualSlot(TVirtualTable table, const void* address);
