// The snapshots of an animated container as form data: written and read
// back, damaged streams refused, controls and properties that are missing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_snapshot_stream.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template_property.h"

namespace {

// A control reduced to its identity. It has no name of its own, as names live in Form, and its
// property table stays empty, so none of the properties used in these snapshots is published by
// it.
class NamedControl : public TDIBAnimTarget {
public:
    TDIBRect BoundsRect() const override { return {}; }
    void SetBounds(int, int, int, int) override {}
    TDIBAlign Align() const override { return TDIBAlign::alNone; }
    TDIBPublishedProperties& PublishedProperties() override { return props_; }

private:
    TDIBPublishedProperties props_;
};

// The controls of a form by name.
struct Form {
    // The control "unnamed" is left out of byName on purpose, so the name lookup finds nothing for
    // it. The map points at the members of this object, which means a copied Form would still
    // refer to the controls of the first one.
    NamedControl screen, logo, unnamed;
    std::map<std::string, TDIBAnimTarget*> byName{{"StartScreen", &screen}, {"logo", &logo}};

    // The writer's direction, from control to name, found by searching the map's values. An empty
    // result means the control has no name. The returned function keeps a pointer to this Form,
    // which must outlive it.
    TDIBSnapShotNameOf NameOf() const
    {
        return [this](const TDIBAnimTarget* c) {
            for (const auto& [name, control] : byName)
                if (control == c)
                    return name;
            return std::string();
        };
    }
    // The reader's direction, from name to control. Null tells ResolveSnapShots that the form no
    // longer has the control. The lookup sees the map as it is at the time of the call, so names
    // erased later count as missing.
    TDIBSnapShotControlOf ControlOf() const
    {
        return [this](const std::string& name) -> TDIBAnimTarget* {
            auto found = byName.find(name);
            return found == byName.end() ? nullptr : found->second;
        };
    }
};

// The start screen's two identical snapshots.
void AddStartSnapShots(Form& form, TDIBContainerSnapShots& shots)
{
    for (const char* name : {"start", "2"}) {
        TDIBContainerSnapShot& s = shots.Add();
        s.DisplayName = name;
        TDIBSnapShotControl& screen = s.AddControl(&form.screen);
        screen.AddProperty("Left", "0");
        screen.AddProperty("Color", "8388608");
        TDIBSnapShotControl& logo = s.AddControl(&form.logo);
        logo.AddProperty("Left", "556");
        logo.AddProperty("Visible", "True");
        // A short string has a one-byte length and ends at 255 characters. With 300 the writer has
        // to use the long form with its four-byte length, so both forms take part in the round
        // trip.
        logo.AddProperty("Hint", std::string(300, 'h')); // longer than a short string
    }
}

std::vector<uint8_t> Written(const TDIBContainerSnapShots& shots, const Form& form)
{
    TDIBMemoryStream stream;
    WriteSnapShots(stream, shots, form.NameOf());
    return stream.Bytes();
}

// Runs just the first of the two reading steps. The result holds names and text without control
// pointers, so damaged bytes can be tested without a form.
std::vector<TDIBStoredSnapShot> ReadBytes(const std::vector<uint8_t>& bytes)
{
    TDIBMemoryStream stream(bytes);
    return ReadSnapShots(stream);
}

// Byte builder for hand-made streams.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& Tag(uint8_t tag)
    {
        b.push_back(tag);
        return *this;
    }
    // Writes a length byte and then the characters: "Left" becomes 4, 'L', 'e', 'f', 't'. Text
    // must not exceed 255 characters, because the cast would cut the length short, 300 becoming
    // 44.
    Bytes& Name(const std::string& text)
    {
        b.push_back(static_cast<uint8_t>(text.size()));
        b.insert(b.end(), text.begin(), text.end());
        return *this;
    }
    // A value is a tagged name, so Str("10") gives 6, 2, '1', '0'. Tag 6 marks text and tag 7 an
    // identifier. The reader keeps them apart: a control is stored as an identifier, display names
    // and property values as text.
    Bytes& Str(const std::string& text) { return Tag(6).Name(text); }
    Bytes& Ident(const std::string& text) { return Tag(7).Name(text); }
};

// One snapshot "a" with control "logo" and Left = "10".
std::vector<uint8_t> SmallStream()
{
    // Property names stand without a tag, and their values carry one. The chain returns a
    // reference to a temporary builder, so b is copied out before that builder is destroyed.
    return Bytes()
        .Tag(14)
        .Tag(1)
        .Name("DisplayName")
        .Str("a")
        .Name("Controls")
        .Tag(14)
        .Tag(1)
        .Name("Control")
        .Ident("logo")
        .Name("Properties")
        .Tag(14)
        .Tag(1)
        .Name("PropName")
        .Str("Left")
        .Name("Value")
        .Str("10")
        .Tag(0) // end of the property entry
        .Tag(0) // end of Properties
        .Tag(0) // end of the control entry
        .Tag(0) // end of Controls
        .Tag(0) // end of the snapshot
        .Tag(0) // end of SnapShots
        .b;
}

TEST(SnapShotStream, WritesTheCollectionLayout)
{
    Form form;
    TDIBContainerSnapShots shots;
    TDIBContainerSnapShot& s = shots.Add();
    s.DisplayName = "a";
    s.AddControl(&form.logo).AddProperty("Left", "10");
    // Comparing with hand-made bytes pins the format itself. A round trip alone would also pass if
    // the writer and the reader shared the same mistake.
    EXPECT_EQ(Written(shots, form), SmallStream());

    TDIBMemoryStream stream(SmallStream());
    std::vector<TDIBStoredSnapShot> read = ReadSnapShots(stream);
    // The reader must stop exactly behind the closing tag of the collection, since whatever
    // follows in the same stream is read from that position.
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].DisplayName, "a");
    ASSERT_EQ(read[0].Controls.size(), 1u);
    EXPECT_EQ(read[0].Controls[0].Control, "logo");
    ASSERT_EQ(read[0].Controls[0].Properties.size(), 1u);
    EXPECT_EQ(read[0].Controls[0].Properties[0].PropName, "Left");
    EXPECT_EQ(read[0].Controls[0].Properties[0].Value, "10");
}

TEST(SnapShotStream, TheStartScreensTwoSnapShotsRoundTrip)
{
    Form form;
    TDIBContainerSnapShots shots;
    AddStartSnapShots(form, shots);
    std::vector<uint8_t> bytes = Written(shots, form);

    TDIBMemoryStream stream(bytes);
    TDIBContainerSnapShots read;
    // Reading takes two steps: ReadSnapShots parses the bytes into names and text, then
    // ResolveSnapShots replaces the control names with pointers from the form.
    ResolveSnapShots(ReadSnapShots(stream), form.ControlOf(), read);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(read.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDIBContainerSnapShot& s = read.Items(i);
        EXPECT_EQ(s.DisplayName, shots.Items(i).DisplayName);
        ASSERT_EQ(s.Controls.size(), 2u);
        // The restored snapshot must point at the very controls of this form and in the stored
        // order, hence the comparison of addresses.
        EXPECT_EQ(s.Controls[0]->Control, &form.screen);
        EXPECT_EQ(s.Controls[1]->Control, &form.logo);
        for (size_t c = 0; c < 2; ++c) {
            const auto& want = shots.Items(i).Controls[c]->Properties;
            const auto& got = s.Controls[c]->Properties;
            ASSERT_EQ(got.size(), want.size());
            for (size_t p = 0; p < want.size(); ++p) {
                EXPECT_EQ(got[p].PropName, want[p].PropName);
                EXPECT_EQ(got[p].Value, want[p].Value);
            }
        }
    }
    // Writing the restored snapshots again must give the same bytes, which also covers details the
    // loop does not compare, such as the long form of the hint.
    EXPECT_EQ(Written(read, form), bytes);
}

// One damaged stream: "what" becomes the test's name, so it must be unique and made of letters,
// digits or underscores, and "message" is a part of the expected error text.
struct DamagedCase {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
};

class DamagedStream : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStream, IsRefusedWithAClearError)
{
    try {
        ReadBytes(GetParam().bytes);
        FAIL() << "read a damaged stream";
    } catch (const EDIBControlError& e) {
        // The message is searched for as a fragment, so the error may carry more text around it.
        // Other exception types are not caught here and fail the test.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Each stream is well formed up to a single fault, and the closing zeros match the levels opened
// before it, so the reader fails for the intended reason. Tag 2 is a value kind that the reader
// knows but DisplayName does not accept, giving "invalid value", while tag 99 is unknown and gives
// "malformed". In LongStringPastTheEnd the four length bytes declare 65535 characters with 3 bytes
// left. ValueAsIdent ends in six zeros: property entry, Properties, control entry, Controls,
// snapshot and SnapShots.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStream,
    testing::Values(
        DamagedCase{"NotACollection", Bytes().Str("a").b, "SnapShots is not a collection"},
        DamagedCase{"ItemWithoutListTag", Bytes().Tag(14).Tag(2).Tag(0).b,
                    "an item of SnapShots is malformed"},
        DamagedCase{"UnknownSnapShotProperty",
                    Bytes().Tag(14).Tag(1).Name("Colour").Str("x").Tag(0).Tag(0).b,
                    "has no property \"Colour\""},
        DamagedCase{"DisplayNameNotText",
                    Bytes().Tag(14).Tag(1).Name("DisplayName").Tag(2).Tag(5).Tag(0).Tag(0).b,
                    "invalid value of DisplayName"},
        DamagedCase{"UnknownValueTag",
                    Bytes().Tag(14).Tag(1).Name("DisplayName").Tag(99).Tag(0).Tag(0).b,
                    "the value of DisplayName is malformed"},
        DamagedCase{"LongStringPastTheEnd",
                    Bytes()
                        .Tag(14)
                        .Tag(1)
                        .Name("DisplayName")
                        .Tag(12)
                        .Tag(0xFF)
                        .Tag(0xFF)
                        .Tag(0)
                        .Tag(0)
                        .Tag('a')
                        .Tag(0)
                        .Tag(0)
                        .b,
                    "the value of DisplayName is malformed or cut short"},
        DamagedCase{"ControlsNotACollection",
                    Bytes().Tag(14).Tag(1).Name("Controls").Str("x").Tag(0).Tag(0).b,
                    "Controls is not a collection"},
        DamagedCase{"ControlAsString",
                    Bytes()
                        .Tag(14)
                        .Tag(1)
                        .Name("Controls")
                        .Tag(14)
                        .Tag(1)
                        .Name("Control")
                        .Str("logo")
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .b,
                    "invalid value of Control"},
        DamagedCase{"UnknownControlEntryProperty",
                    Bytes()
                        .Tag(14)
                        .Tag(1)
                        .Name("Controls")
                        .Tag(14)
                        .Tag(1)
                        .Name("Align")
                        .Ident("alTop")
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .b,
                    "an item of Controls has no property \"Align\""},
        DamagedCase{"PropertiesItemWithoutListTag",
                    Bytes()
                        .Tag(14)
                        .Tag(1)
                        .Name("Controls")
                        .Tag(14)
                        .Tag(1)
                        .Name("Properties")
                        .Tag(14)
                        .Tag(6)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .b,
                    "an item of Properties is malformed"},
        DamagedCase{"ValueAsIdent",
                    Bytes()
                        .Tag(14)
                        .Tag(1)
                        .Name("Controls")
                        .Tag(14)
                        .Tag(1)
                        .Name("Properties")
                        .Tag(14)
                        .Tag(1)
                        .Name("Value")
                        .Ident("True")
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .Tag(0)
                        .b,
                    "invalid value of Value"},
        DamagedCase{"Empty", {}, "the stream ends early"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SnapShotStream, EveryTruncationIsRefused)
{
    Form form;
    TDIBContainerSnapShots shots;
    AddStartSnapShots(form, shots);
    std::vector<uint8_t> bytes = Written(shots, form);
    // The cut runs from 0 bytes up to one byte short of the full stream; the full length is left
    // out because it is valid. Even the loss of the final closing tag has to be noticed.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(ReadBytes({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)}),
                     EDIBControlError)
            << "cut to " << n << " of " << bytes.size() << " bytes";
}

TEST(SnapShotStream, MissingControlsAreDroppedAndSnapShotsTheyEmptyGoWithThem)
{
    Form form;
    TDIBContainerSnapShots shots;
    TDIBContainerSnapShot& mixed = shots.Add();
    mixed.DisplayName = "mixed";
    // Property names are not checked against the control while reading, so a name it does not
    // publish survives as text. FindProperty ignores case, which is why "bogus" finds it below.
    mixed.AddControl(&form.logo).AddProperty("Bogus", "1"); // not published: kept
    mixed.AddControl(&form.screen).AddProperty("Left", "5");
    TDIBContainerSnapShot& gone = shots.Add();
    gone.DisplayName = "gone";
    gone.AddControl(&form.screen).AddProperty("Left", "7");
    shots.Add().DisplayName = "empty";
    std::vector<uint8_t> bytes = Written(shots, form);

    // Erased after writing, so the stream still names a control that the form no longer has.
    // "mixed" loses one of its two controls and stays, while "gone" loses its only one and is
    // dropped.
    form.byName.erase("StartScreen");
    TDIBContainerSnapShots read;
    read.Add(); // whatever was there before is replaced
    ResolveSnapShots(ReadBytes(bytes), form.ControlOf(), read);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Items(0).DisplayName, "mixed");
    ASSERT_EQ(read.Items(0).Controls.size(), 1u);
    EXPECT_EQ(read.Items(0).Controls[0]->Control, &form.logo);
    ASSERT_NE(read.Items(0).Controls[0]->FindProperty("bogus"), nullptr);
    EXPECT_EQ(read.Items(0).Controls[0]->FindProperty("bogus")->Value, "1");
    // "empty" moves up from position 2 to 1 because "gone" went. A snapshot is dropped for losing
    // its controls, not for having none.
    EXPECT_EQ(read.Items(1).DisplayName, "empty"); // stored empty, stays
    EXPECT_TRUE(read.Items(1).Controls.empty());
}

TEST(SnapShotStream, AnAbsentDisplayNameKeepsTheDefaultAndAnEmptyOneStays)
{
    Form form;
    TDIBContainerSnapShots read;
    // The first item is just the tags 1 and 0, an entry without any property, so resolving it
    // leaves the name a new snapshot starts with. The second item does store a DisplayName, which
    // replaces that default.
    ResolveSnapShots(
        ReadBytes(Bytes().Tag(14).Tag(1).Tag(0).Tag(1).Name("DisplayName").Str("").Tag(0).Tag(0).b),
        form.ControlOf(), read);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Items(0).DisplayName, "Snapshot #0");
    EXPECT_EQ(read.Items(1).DisplayName, "");
}

TEST(SnapShotStream, AControlWithoutANameIsRefusedAndNothingIsWritten)
{
    Form form;
    TDIBContainerSnapShots shots;
    AddStartSnapShots(form, shots);
    // The nameless control comes last in the second snapshot, after much valid data. A writer that
    // sent bytes as it went would have filled the stream by then, so a size of 0 shows that a
    // failed write leaves nothing behind.
    shots.Items(1).AddControl(&form.unnamed).AddProperty("Left", "1");
    TDIBMemoryStream stream;
    EXPECT_THROW(WriteSnapShots(stream, shots, form.NameOf()), EDIBControlError);
    EXPECT_EQ(stream.Size(), 0u);
}

} // namespace
