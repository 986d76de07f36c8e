/*
 * Reads and swaps code addresses in virtual method tables through 1-based indexes. A replacement
 * looks up the entry's current protection in the process's memory map, opens the page for a single
 * pointer write and then puts the old protection back.
 */
#include "kxcontrols/kx_hook.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The protection (PROT_... bits) of the mapping holding the address, read
// from the process's memory map; -1 when no mapping holds it.
int MappingProtection(const void* address)
{
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions;
        fields >> range >> permissions;
        const size_t dash = range.find('-');
        if (dash == std::string::npos || permissions.size() < 3)
            continue;
        // Each map line starts with "start-end" in hexadecimal, and the end address is exclusive.
        const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (at < start || at >= end)
            continue;
        return (permissions[0] == 'r' ? PROT_READ : 0) | (permissions[1] == 'w' ? PROT_WRITE : 0) |
               (permissions[2] == 'x' ? PROT_EXEC : 0);
    }
    return -1;
}

// The cast removes const from the type only; the memory stays read-only until ReplaceVirtualSlot
// changes its page.
void** EntryOf(TVirtualTable table, int32_t index)
{
    return const_cast<void**>(table + (index - 1));
}

} // namespace

void* VirtualSlotAddress(TVirtualTable table, int32_t index)
{
    return *EntryOf(table, index);
}

void* ReplaceVirtualSlot(TVirtualTable table, int32_t index, void* address)
{
    void** entry = EntryOf(table, index);
    const int old = MappingProtection(entry);
    // mprotect needs a page-aligned address; with 4096-byte pages an entry at 0x5012A8 lies in
    // page 0x501000.
    const auto pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // An entry is pointer-aligned, so it never straddles two pages.
    void* page = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(entry) & ~(pageSize - 1));
    // The old bits stay set during the write, so whatever else lives on the page remains usable.
    if (old < 0 || ::mprotect(page, pageSize, old | PROT_READ | PROT_WRITE) != 0)
        return *entry;
    void* replaced = *entry;
    *entry = address;
    ::mprotect(page, pageSize, old);
    return replaced;
}

int32_t FindVirtualSlot(TVirtualTable table, const void* address)
{
    int32_t index = 1;
    while (VirtualSlotAddress(table, index) != address)
        ++index;
    return index;
}
