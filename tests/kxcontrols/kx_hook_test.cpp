// Reading and replacing a class's virtual method table entries: a replaced
// entry redirects the method for every object of the class and no other
// class, the old address comes back, and a table that may not be written is
// left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kxcontrols/kx_hook.h"
#include "test_support.h"

namespace {

class HookShape {
public:
    virtual ~HookShape() = default;
    virtual int Sides() const { return 3; }
    virtual int Corners() const { return 3; }
};

class HookSquare : public HookShape {
public:
    int Sides() const override { return 4; }
};

// Entries 1 and 2 are the destructor's.
constexpr int32_t kSidesSlot = 3;
constexpr int32_t kCornersSlot = 4;

int FiveSides(const HookShape*)
{
    return 5;
}

// Hides the dynamic type from the compiler, so calls go through the table.
HookShape* volatile hookOpaque = nullptr;
int SidesThroughTable(HookShape& shape)
{
    hookOpaque = &shape;
    return hookOpaque->Sides();
}

// The permissions ("r--p"...) of the mapping holding the address.
std::string HookPermissionsAt(const void* address)
{
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions;
        fields >> range >> permissions;
        const size_t dash = range.find('-');
        if (at >= std::stoull(range.substr(0, dash), nullptr, 16) &&
            at < std::stoull(range.substr(dash + 1), nullptr, 16))
            return permissions;
    }
    return "";
}

} // namespace

TEST(KxHook, ReplacedSlotRedirectsEveryObjectOfTheClassAndComesBack)
{
    HookSquare square;
    HookShape shape;
    const TVirtualTable squares = VirtualTableOf(square);
    const TVirtualTable shapes = VirtualTableOf(shape);
    ASSERT_NE(squares, shapes);
    void* const original = VirtualSlotAddress(squares, kSidesSlot);
    EXPECT_NE(original, VirtualSlotAddress(shapes, kSidesSlot)) << "Sides is overridden";
    EXPECT_EQ(VirtualSlotAddress(squares, kCornersSlot), VirtualSlotAddress(shapes, kCornersSlot))
        << "Corners is inherited";
    EXPECT_EQ(FindVirtualSlot(squares, original), kSidesSlot);
    EXPECT_EQ(FindVirtualSlot(shapes, VirtualSlotAddress(shapes, kCornersSlot)), kCornersSlot);

    const std::string protection = HookPermissionsAt(squares + kSidesSlot - 1);
    ASSERT_EQ(protection.substr(0, 2), "r-") << "class tables are read-only once loaded";
    void* const five = reinterpret_cast<void*>(&FiveSides);
    EXPECT_EQ(ReplaceVirtualSlot(squares, kSidesSlot, five), original);
    EXPECT_EQ(HookPermissionsAt(squares + kSidesSlot - 1), protection)
        << "the table's protection is restored";
    EXPECT_EQ(VirtualSlotAddress(squares, kSidesSlot), five);
    EXPECT_EQ(FindVirtualSlot(squares, five), kSidesSlot);
    auto later = std::make_unique<HookSquare>();
    EXPECT_EQ(SidesThroughTable(square), 5);
    EXPECT_EQ(SidesThroughTable(*later), 5) << "every object of the class";
    EXPECT_EQ(SidesThroughTable(shape), 3) << "the base class keeps its own";

    EXPECT_EQ(ReplaceVirtualSlot(squares, kSidesSlot, original), five);
    EXPECT_EQ(SidesThroughTable(square), 4);
}

TEST(KxHook, FindAnswersTheFirstEntryHoldingTheAddress)
{
    void* entries[] = {reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x20),
                       reinterpret_cast<void*>(0x30), reinterpret_cast<void*>(0x20)};
    EXPECT_EQ(FindVirtualSlot(entries, reinterpret_cast<void*>(0x10)), 1);
    EXPECT_EQ(FindVirtualSlot(entries, reinterpret_cast<void*>(0x20)), 2);
    EXPECT_EQ(FindVirtualSlot(entries, reinterpret_cast<void*>(0x30)), 3);
    // A writable table is written as it is.
    EXPECT_EQ(ReplaceVirtualSlot(entries, 3, reinterpret_cast<void*>(0x40)),
              reinterpret_cast<void*>(0x30));
    EXPECT_EQ(entries[2], reinterpret_cast<void*>(0x40));
}

TEST(KxHook, TableThatCannotBeMadeWritableIsLeftAlone)
{
    // A file opened for reading and mapped shared: its pages may never be
    // made writable, whatever the caller's rights.
    vxtest::TempDir dir;
    const std::string path = dir.file("table.bin");
    const void* stored[] = {reinterpret_cast<void*>(0x111), reinterpret_cast<void*>(0x222)};
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stored), sizeof stored);
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* mapping = ::mmap(nullptr, sizeof stored, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    ASSERT_NE(mapping, MAP_FAILED);
    const auto table = static_cast<TVirtualTable>(mapping);

    EXPECT_EQ(ReplaceVirtualSlot(table, 2, reinterpret_cast<void*>(0x333)),
              reinterpret_cast<void*>(0x222));
    EXPECT_EQ(VirtualSlotAddress(table, 2), reinterpret_cast<void*>(0x222));
    EXPECT_EQ(HookPermissionsAt(mapping).substr(0, 3), "r--");
    ::munmap(mapping, sizeof stored);
}
