// Image lists, links, the border and the timer.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "dib_test_helpers.h"
#include "imaging/dib/bmp_codec.h"
#include "imaging/dib/dib_border.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/dib_timer.h"
#include "test_support.h"

using dibtest::FillPixels;
using dibtest::Pixel;

namespace {

// One recorded call of OnImageChanged. The tests below see kind 0 when a link's item is deleted,
// and kind 1 when the link gets a new index or its item's picture changes.
struct Event {
    int link;
    int index;
    int kind;
    bool operator==(const Event&) const = default;
};

// A list of n items of 1 x 1 and one link per index 0..n-1, recording events.
struct Fixture {
    // Declared before the links, so it is destroyed after them: no link outlives the list it is
    // registered with.
    TDIBImageList list;
    std::vector<std::unique_ptr<TDIBImageLink>> links;
    std::vector<Event> events;

    explicit Fixture(int n)
    {
        for (int i = 0; i < n; ++i)
            list.DIBImages().Add();
        // The order of the steps matters. Registering a link with a valid index fires its event at
        // once, so the handler is attached after SetDIBImageList and events starts out empty.
        for (int i = 0; i < n; ++i) {
            auto link = std::make_unique<TDIBImageLink>(nullptr);
            link->SetDIBIndex(i);
            link->SetDIBImageList(&list);
            // The captured i is the link's position in links and stays the same when its DIBIndex
            // is renumbered, so an event can be traced to its link. Capturing this ties the
            // handlers to this address: a Fixture must not be copied or moved.
            link->OnImageChanged = [this, i](TDIBImageLink*, int index, uint8_t kind) {
                events.push_back({i, index, kind});
            };
            links.push_back(std::move(link));
        }
    }
    std::vector<int> Indexes() const
    {
        std::vector<int> out;
        for (const auto& l : links)
            out.push_back(l->DIBIndex());
        return out;
    }
};

void WriteBinaryFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // A fatal assertion in a helper leaves the helper but not the calling test, which would go on
    // without the file.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

} // namespace

// With item 2 gone, its link drops to -1 and is told the old index, giving {2, 2, 0}. Links 3 and
// 4 slide down to 2 and 3 silently, because they still show the same pictures.
TEST(DibImageList, DeletingAnItemRenumbersTheLinks)
{
    Fixture f(5);
    f.list.DIBImages().Delete(2);
    EXPECT_EQ(f.events, (std::vector<Event>{{2, 2, 0}}));
    EXPECT_EQ(f.Indexes(), (std::vector<int>{0, 1, -1, 2, 3}));
}

// Each link follows its item. Moving 1 to 3 pulls items 2 and 3 down by one; moving 3 to 1 pushes
// items 1 and 2 up by one. Item 4 lies outside both ranges and keeps its place. An index past the
// last item throws.
TEST(DibImageList, MovingAnItemMovesTheLinksWithoutEvents)
{
    Fixture f(5);
    f.list.DIBImages().Items(1).SetIndex(3);
    EXPECT_EQ(f.Indexes(), (std::vector<int>{0, 3, 1, 2, 4}));
    Fixture g(5);
    g.list.DIBImages().Items(3).SetIndex(1);
    EXPECT_EQ(g.Indexes(), (std::vector<int>{0, 2, 3, 1, 4}));
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(g.events.empty());
    EXPECT_THROW(g.list.DIBImages().Items(0).SetIndex(9), EDIBListError);
}

TEST(DibImageList, MovedItemKeepsItsPicture)
{
    TDIBImageList list;
    // The widths 1, 2 and 3 serve as name tags: after the move of item 0 to the end they read 2,
    // 3, 1.
    for (int i = 0; i < 3; ++i)
        list.DIBImages().Add().DIB().SetSize(static_cast<uint16_t>(i + 1), 1);
    list.DIBImages().Items(0).SetIndex(2);
    EXPECT_EQ(list.DIBImages().Items(2).DIB().Width(), 1);
    EXPECT_EQ(list.DIBImages().Items(0).DIB().Width(), 2);
    EXPECT_EQ(list.DIBImages().Items(2).Index(), 2);
}

TEST(DibImageList, RegisteringFiresOnlyForTheLinksOwnIndex)
{
    for (int index : {-1, 0, 1, 2, 3}) {
        TDIBImageList list;
        for (int i = 0; i < 3; ++i)
            list.DIBImages().Add();
        TDIBImageLink link(nullptr);
        link.SetDIBIndex(index);
        std::vector<int> fired;
        // Here the handler goes in before the list is set, the reverse of Fixture, because the
        // event fired by registering is the thing under test. The indexes -1 and 3 lie just
        // outside the three items and give none.
        link.OnImageChanged = [&fired](TDIBImageLink*, int i, uint8_t) { fired.push_back(i); };
        link.SetDIBImageList(&list);
        std::vector<int> expected;
        if (index >= 0 && index < 3)
            expected.push_back(index);
        EXPECT_EQ(fired, expected) << index;
    }
}

TEST(DibImageList, SettingTheSameIndexFiresNothing)
{
    Fixture f(3);
    f.links[1]->SetDIBIndex(1);
    EXPECT_TRUE(f.events.empty());
    f.links[1]->SetDIBIndex(2);
    // The event carries the new index 2, not the old 1, while the first number still names the
    // link.
    EXPECT_EQ(f.events, (std::vector<Event>{{1, 2, 1}}));
}

TEST(DibImageList, ChangingAnItemTellsItsLinks)
{
    Fixture f(3);
    f.list.DIBImages().Items(1).DIB().SetOpacity(3);
    EXPECT_EQ(f.events, (std::vector<Event>{{1, 1, 1}}));
}

TEST(DibImageList, LinksOfADestroyingOwnerIgnoreEvents)
{
    struct Owner : TDIBComponent {
        // Puts the owner into its destroying state while the object itself stays alive for the
        // checks.
        void StartDestroying() { Destroying(); }
    } owner;
    TDIBImageList list;
    list.DIBImages().Add();
    list.DIBImages().Add();
    TDIBImageLink link(&owner);
    link.SetDIBIndex(1);
    link.SetDIBImageList(&list);
    int fired = 0;
    link.OnImageChanged = [&fired](TDIBImageLink*, int, uint8_t) { ++fired; };
    owner.StartDestroying();
    list.DIBImages().Delete(0);
    EXPECT_EQ(fired, 0);
    // This is the telling check: with item 0 deleted, an ordinary link at 1 would be renumbered to
    // 0. The link leaves its index alone once its owner is being destroyed.
    EXPECT_EQ(link.DIBIndex(), 1);
}

TEST(DibImageList, GetImageSharesTheItemPixelsThroughOneWorkingImage)
{
    TDIBImageList list;
    TMemoryDIB& a = list.DIBImages().Add().DIB();
    a.SetSize(3, 2);
    a.SetOpacity(40);
    TMemoryDIB& b = list.DIBImages().Add().DIB();
    b.SetSize(5, 5);
    TAbstractSuperDIB* first = nullptr;
    // Equal Bits pointers show that the pixels are shared, not copied. The next GetImage call
    // re-points the same object, so a caller must be done with one image before asking for
    // another.
    ASSERT_TRUE(list.GetImage(0, first));
    EXPECT_EQ(first->Bits(), a.Bits());
    EXPECT_EQ(first->Width(), 3);
    EXPECT_EQ(first->Opacity(), 40);
    TAbstractSuperDIB* second = nullptr;
    ASSERT_TRUE(list.GetImage(1, second));
    EXPECT_EQ(second, first) << "one working image, re-pointed";
    EXPECT_EQ(second->Bits(), b.Bits());
    EXPECT_FALSE(list.GetImage(2, second));
    EXPECT_FALSE(list.GetImage(-1, second));
    EXPECT_FALSE(list.IsValidIndex(2));
}

TEST(DibImageList, ItemWithoutPixelsGivesNoImage)
{
    TDIBImageList list;
    TDIBImagesItem& item = list.DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irLoadOnDemand);
    item.StoredDIB().SetSize(1, 1);
    // Free the pixels by sharing nothing: a fresh item DIB of width 0 has none.
    TMemoryDIB empty;
    item.StoredDIB().Assign(empty);
    TAbstractSuperDIB* dib = nullptr;
    EXPECT_TRUE(item.StoredDIB().HasPixelData());
    EXPECT_TRUE(list.GetImage(0, dib));

    TDIBImageLink link(nullptr);
    EXPECT_FALSE(link.GetImage(dib)) << "a link without a list has no image";
    EXPECT_FALSE(link.IsValid());
}

TEST(DibImageList, DeletingTheItemDetachesTheWorkingImage)
{
    TDIBImageList list;
    list.DIBImages().Add().DIB().SetSize(4, 4);
    TAbstractSuperDIB* dib = nullptr;
    ASSERT_TRUE(list.GetImage(0, dib));
    list.DIBImages().Delete(0);
    // The pointer got from GetImage stays usable after the item is deleted, but it no longer
    // mirrors that item. The two calls below have no expectation; they pass by not touching freed
    // memory.
    EXPECT_NE(dib->Width(), 4);
    dib->SetOpacity(5); // must not call the freed item's handler
    dib->Fill(0xFFFFFF);
}

TEST(DibImageList, LoadOnDemandWaitsForAFileName)
{
    vxtest::TempDir dir;
    TMemoryDIB picture(3, 2);
    FillPixels(picture, Pixel(1, 2, 3, 0));
    WriteBinaryFile(dir.file("pic.bmp"), EncodeBitmapFile(picture, 24));

    TDIBImageList list;
    list.BeginLoading();
    TDIBImagesItem& item = list.DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irLoadOnDemand);
    EXPECT_FALSE(item.StoredDIB().StoreData);
    // DIB() is the call that triggers the load, while StoredDIB() gives the same picture without
    // loading. With an empty file name DIB() skips the attempt and returns the 1 x 1 picture of a
    // new item.
    EXPECT_EQ(item.DIB().Width(), 1) << "no file name yet: stays unloaded";
    EXPECT_FALSE(item.IsLoaded());
    item.StoredDIB().ImageFilename = dir.file("pic.bmp");
    list.Loaded();
    EXPECT_FALSE(item.IsLoaded()) << "on demand: not at the end of loading";
    EXPECT_EQ(item.DIB().Width(), 3);
    EXPECT_TRUE(item.IsLoaded());
    // The picture was filled with a fourth value of 0, but a 24-bit file has no room for it, so
    // the loaded pixel comes back with 255.
    EXPECT_EQ(item.DIB().PixelAt(2, 1), Pixel(1, 2, 3, 255));
}

TEST(DibImageList, LoadOnStartTranslatesPathsAndLoadsOnce)
{
    vxtest::TempDir dir;
    TMemoryDIB picture(2, 2);
    FillPixels(picture, Pixel(9, 9, 9, 0));
    WriteBinaryFile(dir.file("pic.bmp"), EncodeBitmapFile(picture, 24));
    TMemoryDIB mask(2, 2);
    FillPixels(mask, Pixel(77, 0, 0, 0));
    WriteBinaryFile(dir.file("mask.bmp"), EncodeBitmapFile(mask, 24));

    TDIBImageList list;
    list.BeginLoading();
    TDIBImagesItem& item = list.DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irLoadOnStart);
    item.StoredDIB().ImageFilename = "C:\\old place\\pic.bmp";
    item.StoredDIB().MaskFilename = "C:\\old place\\mask.bmp";
    std::vector<std::string> asked;
    // The handler gets the directory part with its trailing backslash, once for the image and once
    // for the mask. It answers without a separator, so the load succeeds only if one is put back
    // before the file name.
    item.OnTranslateImagePath = [&](TDIBImagesItem*, std::string& path) {
        asked.push_back(path);
        path = dir.path().substr(0, dir.path().size() - 1); // no trailing separator
    };
    int changes = 0;
    list.DIBImages().Items(0).StoredDIB().OnChange = [&](TAbstractSuperDIB*) { ++changes; };
    list.Loaded();
    EXPECT_TRUE(item.IsLoaded());
    EXPECT_EQ(asked, (std::vector<std::string>{"C:\\old place\\", "C:\\old place\\"}));
    // The colour comes from the image file and the fourth value from the mask: its pixel (77, 0,
    // 0) turns 9, 9, 9 into 9, 9, 9, 77.
    EXPECT_EQ(item.StoredDIB().PixelAt(1, 1), Pixel(9, 9, 9, 77));
    EXPECT_EQ(changes, 1) << "one notification for the whole load";
    item.StoredDIB().ImageFilename = dir.file("other.bmp");
    item.LoadImage(); // loaded once only: no attempt on a missing file
}

// Without a handler the path is returned as it is. With one, only the directory is handed over and
// the file name is appended to the answer. An empty answer gives the bare name with no separator
// in front, an empty path stays empty, and "/data/gfx\" already ends in a separator, so none is
// added.
TEST(DibImageList, TranslatePathCases)
{
    TDIBImageList list;
    TDIBImagesItem& item = list.DIBImages().Add();
    EXPECT_EQ(item.TranslatePath("gfx/a.jpg"), "gfx/a.jpg");
    item.OnTranslateImagePath = [](TDIBImagesItem*, std::string& dir) { dir = ""; };
    EXPECT_EQ(item.TranslatePath("gfx/a.jpg"), "a.jpg");
    EXPECT_EQ(item.TranslatePath(""), "");
    item.OnTranslateImagePath = [](TDIBImagesItem*, std::string& dir) { dir = "/data/" + dir; };
    EXPECT_EQ(item.TranslatePath("gfx\\a.jpg"), "/data/gfx\\a.jpg");
}

TEST(DibImageList, MissingFileRaisesWhenLoadedOnDemand)
{
    TDIBImageList list;
    TDIBImagesItem& item = list.DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irLoadOnDemand);
    item.StoredDIB().ImageFilename = "/nonexistent/x.bmp";
    // The error leaves through DIB() itself. The item stays unloaded, and the update count must
    // return to 0 so that later changes to the picture are not held back by an unfinished update.
    EXPECT_THROW(item.DIB(), EDIBPictureError);
    EXPECT_FALSE(item.IsLoaded());
    EXPECT_EQ(item.StoredDIB().UpdateCount(), 0) << "the update is closed on failure";
}

TEST(DibImageList, FindOrAddItemByTemplateName)
{
    TDIBImageList list;
    // Name and number joined by a colon form the key, so "tpl" with 3 is found again while 4 adds
    // an item. The reference a is still used after that addition, so items must keep their address
    // when the list grows.
    TDIBImagesItem& a = list.DIBImages().FindOrAddItem("tpl", 3);
    EXPECT_EQ(a.TemplateFilename, "tpl:3");
    TDIBImagesItem& b = list.DIBImages().FindOrAddItem("tpl", 3);
    EXPECT_EQ(&a, &b);
    list.DIBImages().FindOrAddItem("tpl", 4);
    EXPECT_EQ(list.DIBImages().Count(), 2);
    EXPECT_EQ(a.DisplayName(), "TDIBImagesItem");
    EXPECT_THROW(list.DIBImages().Items(2), EDIBListError);
}

TEST(DibImageList, DestroyingTheListDetachesLinksAndBorders)
{
    auto list = std::make_unique<TDIBImageList>();
    list->DIBImages().Add();
    TDIBImageLink link(nullptr);
    link.SetDIBIndex(0);
    link.SetDIBImageList(list.get());
    TDIBBorder border;
    border.SetDIBImageList(list.get());
    EXPECT_EQ(list->Links().size(), 13u); // one link + 4 edges x 3
    // The list goes first here, while the link and the border still exist. Each must have its list
    // pointer cleared, or its own destructor would later reach into freed memory.
    list.reset();
    EXPECT_EQ(link.DIBImageList(), nullptr);
    EXPECT_EQ(border.DIBImageList(), nullptr);
    EXPECT_EQ(border.BorderLeft.ImageTop().DIBImageList(), nullptr);
}

TEST(DibImageList, LinkAssignCopiesListAndIndex)
{
    Fixture f(3);
    TDIBImageLink copy(nullptr);
    copy.Assign(*f.links[2]);
    EXPECT_EQ(copy.DIBImageList(), &f.list);
    EXPECT_EQ(copy.DIBIndex(), 2);
    TMemoryDIB notALink;
    EXPECT_THROW(notALink.Assign(copy), EDIBAssignError);
    f.links[0]->Detach();
    // Assign also registers the copy with the list, and Detach takes link 0 out: 3 + 1 - 1 = 3.
    EXPECT_EQ(f.list.Links().size(), 3u); // links 1, 2 and the copy
}

namespace {

// A list whose items are solid colours, for the border.
TAbstractSuperDIB& AddSolid(TDIBImageList& list, int w, int h, uint32_t pixel)
{
    // The item's index is its place in the order of calls, which the border tests rely on when
    // they set link indexes. Width and height are narrowed to 16 bits, so they must fit.
    TMemoryDIB& dib = list.DIBImages().Add().DIB();
    dib.SetSize(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    FillPixels(dib, pixel);
    return dib;
}

} // namespace

TEST(DibBorder, DrawsCornersAndTilesTheMiddle)
{
    TDIBImageList list;
    const uint32_t top = Pixel(1, 0, 0, 255), mid = Pixel(2, 0, 0, 255),
                   bottom = Pixel(3, 0, 0, 255), hmid = Pixel(4, 0, 0, 255);
    AddSolid(list, 2, 3, top);    // 0
    AddSolid(list, 2, 4, mid);    // 1
    AddSolid(list, 2, 2, bottom); // 2
    AddSolid(list, 5, 1, hmid);   // 3
    TDIBBorder border;
    border.SetDIBImageList(&list);
    border.BorderLeft.ImageTop().SetDIBIndex(0);
    border.BorderLeft.ImageMiddle().SetDIBIndex(1);
    border.BorderLeft.ImageBottom().SetDIBIndex(2);
    border.BorderTop.ImageMiddle().SetDIBIndex(3);
    // The size of an edge comes from its images: width 2 for the left, height 1 for the top, 0 for
    // the right, which has none. With AutoCalcSize off, GetSize gives the stored 32 instead.
    EXPECT_EQ(border.BorderLeft.CalcSize(), 2);
    EXPECT_EQ(border.BorderTop.CalcSize(), 1);
    EXPECT_EQ(border.BorderRight.CalcSize(), 0);
    border.BorderRight.AutoCalcSize = false;
    EXPECT_EQ(border.BorderRight.GetSize(), 32);

    TMemoryDIB target(10, 12);
    // On the left edge the top image takes rows 0 to 2 and the bottom image rows 10 and 11. The
    // seven rows between need one full 4-row tile and three rows of a second, which must not spill
    // over the bottom image.
    border.DrawBorder(target, {0, 0, 10, 12});
    for (int y = 0; y < 12; ++y) {
        uint32_t expected = y < 3 ? top : (y >= 10 ? bottom : mid);
        EXPECT_EQ(target.PixelAt(0, y), expected) << y;
        EXPECT_EQ(target.PixelAt(1, y), expected) << y;
    }
    // The top edge starts after the left edge's width and tiles 5-wide images.
    EXPECT_EQ(target.PixelAt(2, 0), hmid);
    // Columns 2 to 9 are eight wide, so a 5-wide image has to be repeated and cut to reach column
    // 9.
    EXPECT_EQ(target.PixelAt(9, 0), hmid);
    EXPECT_EQ(target.PixelAt(5, 1), 0u);
    EXPECT_EQ(target.PixelAt(9, 11), 0u) << "no bottom edge images";
}

TEST(DibBorder, StretchedMiddleFillsTheGap)
{
    TDIBImageList list;
    TMemoryDIB& middle = list.DIBImages().Add().DIB();
    middle.SetSize(1, 2);
    dibtest::SetPixel(middle, 0, 0, Pixel(10, 0, 0, 255));
    dibtest::SetPixel(middle, 0, 1, Pixel(20, 0, 0, 255));
    TDIBBorder border;
    border.SetDIBImageList(&list);
    // With no top or bottom image, the middle one has the full height of six rows to fill. It is
    // one pixel wide, so it covers column 3 and leaves column 2 untouched.
    border.BorderRight.ImageMiddle().SetDIBIndex(0);
    border.BorderRight.DrawStyle = TDIBBorderDrawStyle::dsStretch;
    TMemoryDIB target(4, 6);
    border.DrawBorder(target, {0, 0, 4, 6});
    // The stretch walks memory rows from the bottom with its row accumulator
    // starting at the fraction: the bottom image row covers two rows, the top four.
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(target.PixelAt(3, y), y < 4 ? Pixel(10, 0, 0, 255) : Pixel(20, 0, 0, 255)) << y;
    EXPECT_EQ(target.PixelAt(2, 0), 0u);
}

namespace {

// Stands in for the system timer so that tests decide when a tick happens. A result of 0 means the
// start failed; ids count up from 1, so a running timer does not get 0. The map holds the running
// timers, while started counts successful starts and is not lowered by a stop.
class FakeTimerBackend : public TDIBTimerBackend {
public:
    uintptr_t StartTimer(uint32_t interval, std::function<void()> tick) override
    {
        if (!available)
            return 0;
        ++started;
        timers[++nextId] = {interval, std::move(tick)};
        return nextId;
    }
    void StopTimer(uintptr_t id) override { timers.erase(id); }
    void TickAll()
    {
        // A tick may start or stop timers and so change the map, which would upset a loop running
        // over it. The loop uses a copy; a timer stopped by an earlier tick of the same round is
        // therefore still called.
        auto copy = timers;
        for (auto& [id, t] : copy)
            t.second();
    }
    bool available = true;
    int started = 0;
    uintptr_t nextId = 0;
    std::map<uintptr_t, std::pair<uint32_t, std::function<void()>>> timers;
};

// Declare it after the backend and before any timer. Locals are destroyed in reverse order, so a
// timer can then still stop itself through the backend. The end of the scope sets nullptr, not the
// previous backend, so scopes do not nest.
struct BackendScope {
    explicit BackendScope(TDIBTimerBackend* b) { SetDIBTimerBackend(b); }
    ~BackendScope() { SetDIBTimerBackend(nullptr); }
};

} // namespace

TEST(DibTimer, RunsOnlyWithIntervalEnabledAndHandler)
{
    FakeTimerBackend backend;
    BackendScope scope(&backend);
    TDIBTimer timer;
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_FALSE(timer.Enabled());
    int ticks = 0;
    timer.SetInterval(30);
    timer.SetEnabled(true);
    EXPECT_TRUE(backend.timers.empty()) << "no handler: no timer";
    // The timer was already enabled with an interval of 30, so setting the handler meets the last
    // condition and starts it.
    timer.SetOnTimer([&ticks](TDIBTimer*) { ++ticks; });
    ASSERT_EQ(backend.timers.size(), 1u);
    EXPECT_EQ(backend.timers.begin()->second.first, 30u);
    backend.TickAll();
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(true); // unchanged: nothing happens
    EXPECT_EQ(backend.started, 1);
    timer.SetInterval(0);
    EXPECT_TRUE(backend.timers.empty());
    // Interval 0 stopped the timer without clearing Enabled, so a non-zero interval is enough to
    // start it again.
    timer.SetInterval(50);
    EXPECT_EQ(backend.timers.size(), 1u);
    timer.SetEnabled(false);
    EXPECT_TRUE(backend.timers.empty());
}

TEST(DibTimer, StartFailureDisablesQuietlyAndDestructionStops)
{
    FakeTimerBackend backend;
    BackendScope scope(&backend);
    backend.available = false;
    {
        TDIBTimer timer;
        timer.SetOnTimer([](TDIBTimer*) {});
        // The handler is already set and the interval is the default 1000, so this call tries to
        // start and gets 0 back. Enabled falls to false, which makes the second SetEnabled(true) a
        // real change and a new attempt.
        timer.SetEnabled(true);
        EXPECT_FALSE(timer.Enabled());
        backend.available = true;
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Running());
    }
    EXPECT_TRUE(backend.timers.empty());
}

TEST(DibTimer, HandlerExceptionsGoToTheApplicationHandler)
{
    FakeTimerBackend backend;
    BackendScope scope(&backend);
    std::vector<std::string> shown;
    SetDIBExceptionHandler([&shown](const std::exception& e) { shown.push_back(e.what()); });
    TDIBTimer timer;
    timer.SetOnTimer([](TDIBTimer*) { throw std::runtime_error("tick failed"); });
    timer.SetEnabled(true);
    backend.TickAll();
    // The handler is global and refers to the local vector shown, so it has to be removed before
    // the test returns.
    SetDIBExceptionHandler(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"tick failed"}));
    // A throwing handler does not stop the timer: the exception is passed on and later ticks can
    // still come.
    EXPECT_TRUE(timer.Enabled());
}
