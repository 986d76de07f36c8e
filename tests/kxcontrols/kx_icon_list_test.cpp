// The icon list: editing with change reports, its stored data, and icons
// through the clipboard's icon format.
#include <gtest/gtest.h>

#include "imaging/gif/gif_stream.h"
#include "kx_ani_fixture.h"
#include "kxcontrols/widgets/kx_clip_icon.h"
#include "kxcontrols/widgets/kx_icon_list.h"
#include "platform/clipboard.h"
#include "platform/graphics_errors.h"
#include "platform/icon.h"

using namespace kxfixture;

namespace {

// The icon is built as file bytes by MakeIcon and then parsed, so it takes the same way in as real
// icon data. The caller owns the result. The tests mostly pass *IconOf(...), a temporary that dies
// at the end of the statement, so a list under test has to keep its own copy.
std::unique_ptr<TIcon> IconOf(uint32_t color, int side = 4)
{
    auto icon = std::make_unique<TIcon>();
    icon->LoadFromBytes(MakeIcon({.side = side, .bits = 4, .color = color}));
    return icon;
}

// The stored form as a string, so that two lists can be compared byte for byte and the data can be
// cut and spliced.
std::string Saved(const TIconList& list)
{
    vxgif::TMemoryStream stream;
    list.SaveToStream(stream);
    return std::string(stream.Data().begin(), stream.Data().end());
}

// The length is passed explicitly because the data holds zero bytes, which would end a plain C
// string early.
void LoadIconList(TIconList& list, const std::string& data)
{
    vxgif::TMemoryStream stream(data.data(), data.size());
    list.LoadFromStream(stream);
}

TEST(IconList, StoredDataRoundTripsWithAnEmptyPlace)
{
    TIconList list;
    // An index equal to the count appends, so the put at 1 adds the 6-wide icon behind the first
    // one. The insert at 1 then pushes it to 2, leaving three icons: 0x0000FF, 0xFF0000, 0x00FF00.
    list.Add(*IconOf(0x0000FF));
    list.PutIcon(1, *IconOf(0x00FF00, 6));
    list.Insert(1, *IconOf(0xFF0000));
    // An empty place, as a form may store one.
    std::string data = Saved(list);
    // The data starts with a four-byte count, followed by a size and the icon's bytes for each
    // place. A size of 0 put straight after the count makes a new, empty place 0.
    std::string withEmpty = data.substr(0, 4);
    Put32(withEmpty, 0);
    // The count's low byte comes first, so this one byte raises it from 3 to 4. That is enough as
    // long as the count stays below 256.
    withEmpty[0] = 4;
    withEmpty += data.substr(4);

    TIconList copy;
    LoadIconList(copy, withEmpty);
    ASSERT_EQ(copy.Count(), 4);
    EXPECT_EQ(copy.Icons(0), nullptr);
    // The empty place moves the stored icons up by one, so place 1 of the copy matches place 0 of
    // the list.
    EXPECT_EQ(copy.Icons(1)->Image(), list.Icons(0)->Image());
    EXPECT_EQ(copy.Icons(2)->Image(), list.Icons(1)->Image());
    EXPECT_EQ(copy.Icons(3)->Width(), 6);
    // Writing again gives the same bytes, the empty place as size 0.
    EXPECT_EQ(Saved(copy), withEmpty);
}

TEST(IconList, DamagedStoredIconRaisesAndKeepsTheIconsBeforeIt)
{
    struct Case {
        const char* name;
        std::string tail; // after a count of 2 and one good icon
    };
    const std::string good = MakeIcon({.side = 4, .color = 0xFF});
    std::string notIcon;
    // The size is right for the six bytes that follow, so the load can fail only on what they
    // contain.
    Put32(notIcon, 6);
    notIcon += "BMxxxx";
    std::string tooLong;
    // The largest 16-byte step below 2^31: still positive as a signed number, yet far more than
    // the data holds.
    Put32(tooLong, 0x7FFFFFF0);
    tooLong += good;
    const Case cases[] = {{"bytes that are no icon", notIcon},
                          {"size beyond the data", tooLong},
                          {"data ending before the size", "\x05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data;
        Put32(data, 2);
        Put32(data, static_cast<uint32_t>(good.size()));
        data += good + c.tail;
        // A fresh list per case, so the single icon found after the throw must come from this
        // load.
        TIconList list;
        EXPECT_ANY_THROW(LoadIconList(list, data));
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Icons(0)->Width(), 4);
    }
}

TEST(IconList, ReportsChangesOncePerUpdateAndFollowsItsIcons)
{
    TIconList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add(*IconOf(0xFF));
    EXPECT_EQ(changes, 1);
    {
        // Updates nest: the end of the inner one must stay silent, and two adds still count as one
        // change.
        TIconListUpdate outer(list);
        TIconListUpdate inner(list);
        list.Add(*IconOf(0xFF00));
        list.Add(*IconOf(0xFF0000));
        EXPECT_EQ(changes, 1);
    }
    EXPECT_EQ(changes, 2) << "the outermost end reports once";
    // Changing an icon of the list reports too.
    list.Icons(1)->Assign(*IconOf(0xFFFF));
    EXPECT_EQ(changes, 3);
    list.PutIcon(0, *IconOf(0x00FFFF));
    EXPECT_EQ(changes, 4) << "a put is one change";

    TIcon* first = list.Icons(0);
    TIcon* last = list.Icons(2);
    // With icons A, B, C the exchange gives C, B, A. Moving place 0 to 2 then gives B, A, C, so
    // the icon called last is back at 2.
    list.Exchange(0, 2);
    EXPECT_EQ(list.IndexOf(first), 2);
    EXPECT_EQ(list.IndexOf(last), 0);
    list.Move(0, 2);
    EXPECT_EQ(list.IndexOf(last), 2);
    TIcon stranger;
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    list.Delete(2);
    EXPECT_EQ(list.Count(), 2);
    // Two icons are left, so 2 is the first index out of range for a delete. A put would still
    // append there, which is why the next line uses 5.
    EXPECT_THROW(list.Delete(2), std::out_of_range);
    EXPECT_THROW(list.PutIcon(5, stranger), std::out_of_range);

    // The edits above reported changes of their own, so the counter starts again before the clear.
    changes = 0;
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(IconList, AssignAndWhenTheFormWritesTheData)
{
    TIconList list;
    EXPECT_FALSE(list.ShouldWriteIcons(nullptr)) << "an empty list stores nothing";
    list.Add(*IconOf(0xFF));
    list.Add(*IconOf(0xFF00));
    EXPECT_TRUE(list.ShouldWriteIcons(nullptr));

    TIconList copy;
    copy.Assign(&list);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Icons(1)->Image(), list.Icons(1)->Image());
    // Same count, other icon objects: written.
    EXPECT_TRUE(copy.ShouldWriteIcons(&list));
    EXPECT_FALSE(list.ShouldWriteIcons(&list)) << "the same icons as the ancestor";

    copy.Assign(*IconOf(0xFF0000));
    EXPECT_EQ(copy.Count(), 1);
    // The cast gives the null pointer the list's type. Assigning no list empties this one.
    copy.Assign(static_cast<const TIconList*>(nullptr));
    EXPECT_EQ(copy.Count(), 0);
}

TEST(IconClipboard, IconsGoThroughTheClipboardUnchanged)
{
    TIconList list;
    list.Add(*IconOf(0x0000FF));
    list.Add(*IconOf(0x00FF00, 8));
    TIconList pasted;
    for (int i = 0; i < list.Count(); ++i) {
        CopyIconToClipboard(*list.Icons(i));
        ASSERT_TRUE(ClipboardHasIcon());
        auto icon = PasteIconFromClipboard();
        ASSERT_NE(icon, nullptr);
        pasted.Add(*icon);
    }
    ASSERT_EQ(pasted.Count(), 2);
    // Comparing the stored bytes covers the count, the sizes and the images in one check.
    EXPECT_EQ(Saved(pasted), Saved(list));
    EXPECT_EQ(pasted.Icons(1)->Width(), 8);

    // The format is its own: other data on the clipboard is no icon.
    const int text = RegisterClipboardFormat("Vexmora test text");
    EXPECT_EQ(RegisterClipboardFormat("Vexmora test text"), text);
    EXPECT_NE(text, IconClipboardFormat());
    // The clipboard still holds the last icon from the loop. Setting the text replaces it, so no
    // icon may be found afterwards.
    Clipboard().SetAsBytes(text, "hello");
    EXPECT_FALSE(ClipboardHasIcon());
    EXPECT_EQ(PasteIconFromClipboard(), nullptr);
    EXPECT_EQ(Clipboard().AsBytes(text), "hello");

    // Damaged icon bytes in the icon format raise.
    Clipboard().SetAsBytes(IconClipboardFormat(), "not an icon");
    EXPECT_THROW(PasteIconFromClipboard(), EInvalidGraphic);
    // The clipboard is shared by the whole process, so the damaged bytes are not left for later
    // tests.
    Clipboard().Clear();
}

} // namespace
