/*
 * Tests how the rich edit treats embedded objects: closing them, passing them host names and
 * offering their verbs in the popup menu. A fake object appends the verbs, deactivations and
 * closes it receives to a log owned by the test, so the tests can compare the calls as well as
 * their order. The edit takes ownership of an inserted object, and a test that still needs it
 * keeps a raw pointer, valid while the object stays in the edit.
 */
#include <gtest/gtest.h>

#include "kxcontrols/widgets/kx_ole_object.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/controls/popup_menu.h"

namespace {

// An object that writes down what the control asks of it.
class TFakeObject : public TKxOleObject {
public:
    TFakeObject(std::string name, std::vector<std::string>& log, std::vector<TKxOleVerb> verbs = {})
        : name_(std::move(name)), log_(log), verbs_(std::move(verbs))
    {
    }
    std::string FullTypeName() const override { return name_ + " Picture"; }
    std::string ShortTypeName() const override { return name_; }
    std::vector<TKxOleVerb> Verbs() const override { return verbs_; }
    void DoVerb(int verb, QWidget&, const QRect&) override
    {
        log_.push_back(name_ + " verb " + std::to_string(verb));
    }
    bool InPlaceActive() const override { return inPlace; }
    void DeactivateInPlace() override
    {
        inPlace = false;
        log_.push_back(name_ + " deactivated");
    }
    void Close() override { log_.push_back(name_ + " closed"); }
    void SetHostNames(const std::string& app, const std::string& doc) override
    {
        hosts = app + "|" + doc;
    }

    bool inPlace = false;
    std::string hosts;

private:
    std::string name_;
    // Held by reference, so the log has to be declared before the edit that owns the object and
    // must outlive it.
    std::vector<std::string>& log_;
    std::vector<TKxOleVerb> verbs_;
};

// Lists the top level only: a submenu appears as its own caption, without its items.
std::vector<std::string> Captions(const TPopupMenu& menu)
{
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Count(); ++i)
        captions.push_back(menu.Items(i)->Caption());
    return captions;
}

} // namespace

TEST(KxRichEditObjects, CloseAllObjectsClosesLastToFirstLeavingInPlaceFirst)
{
    std::vector<std::string> log;
    TKxRichEdit edit(nullptr);
    edit.Lines().SetText("ab");
    edit.SelectRange(1, 1, false);
    auto first = std::make_unique<TFakeObject>("first", log);
    auto second = std::make_unique<TFakeObject>("second", log);
    second->inPlace = true;
    // Objects are numbered by their place in the text, not by insertion. This one goes in at 1,
    // between "a" and "b"; the other then goes in at 0 and becomes Objects(0), although it was
    // inserted later.
    edit.InsertObject(std::move(second));
    edit.SelectRange(0, 0, false);
    edit.InsertObject(std::move(first));
    ASSERT_EQ(edit.ObjectCount(), 2);
    EXPECT_EQ(edit.Objects(0)->ShortTypeName(), "first");
    edit.CloseAllObjects();
    EXPECT_EQ(log,
              (std::vector<std::string>{"second deactivated", "second closed", "first closed"}));
    log.clear();
    // CloseAllObjects leaves the objects in the text, so Clear closes them once more, again from
    // last to first, before it removes them.
    edit.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"second closed", "first closed"}));
    EXPECT_EQ(edit.ObjectCount(), 0);
    EXPECT_EQ(edit.Text(), "");
}

TEST(KxRichEditObjects, HostNamesUseTheTitleOrTheApplication)
{
    std::vector<std::string> log;
    TKxRichEdit edit(nullptr);
    auto object = std::make_unique<TFakeObject>("o", log);
    TFakeObject* seen = object.get();
    edit.InsertObject(std::move(object));
    const std::string app = edit.HostNames().first;
    EXPECT_FALSE(app.empty());
    EXPECT_EQ(seen->hosts, app + "|" + app);
    edit.SetTitle("Tips");
    EXPECT_EQ(seen->hosts, app + "|Tips");
    // A title of blanks counts as no title, and the application name takes its place again.
    edit.SetTitle("   ");
    EXPECT_EQ(seen->hosts, app + "|" + app);
}

TEST(KxRichEditObjects, VerbMenuJoinsThePopupMenu)
{
    std::vector<std::string> log;
    TKxRichEdit edit(nullptr);
    const std::vector<TKxOleVerb> verbs = {
        {0, "&Edit", true}, {1, "&Open", true}, {2, "Hidden", false}, {3, "After", true}};
    edit.InsertObject(std::make_unique<TFakeObject>("Paint", log, verbs));
    // An object takes up one text position, so the range 0..1 selects exactly this one.
    edit.SelectRange(0, 1, false);
    ASSERT_NE(edit.SelectedObject(), nullptr);

    // The game's setting: the control's menu unchanged.
    TPopupMenu own(nullptr);
    own.Add("Copy");
    edit.PopupMenu = &own;
    edit.AutoVerbMenu = false;
    EXPECT_EQ(edit.GetPopupMenu(), &own);
    EXPECT_EQ(Captions(own), std::vector<std::string>{"Copy"});

    // Verbs stop at the first not meant for menus; the properties item
    // heads the verb menu when the control has no menu.
    edit.AutoVerbMenu = true;
    edit.PopupMenu = nullptr;
    TPopupMenu* menu = edit.GetPopupMenu();
    ASSERT_NE(menu, nullptr);
    // "Hidden" is marked false and ends the list, so "After" is left out although it is marked
    // true.
    EXPECT_EQ(Captions(*menu),
              (std::vector<std::string>{"Paint Picture Properties", "&Edit", "&Open"}));
    // Items 0 and 1 are the properties item and "&Edit", so item 2 is "&Open". The object receives
    // the verb's own number, 1, and not the menu index.
    menu->Items(2)->Click();
    EXPECT_EQ(log, std::vector<std::string>{"Paint verb 1"});

    // With a menu of the control: a separator, the properties item and the
    // verbs as a submenu, the same after every popup.
    edit.PopupMenu = &own;
    // The second round would show the added items twice if the first ones were not removed before
    // a new popup.
    for (int popup = 0; popup < 2; ++popup) {
        EXPECT_EQ(edit.GetPopupMenu(), &own);
        EXPECT_EQ(Captions(own), (std::vector<std::string>{"Copy", "-", "Paint Picture Properties",
                                                           "Paint Picture"}));
        EXPECT_EQ(own.Items(3)->Count(), 2);
    }
    // No object selected: the control's menu alone.
    edit.SelectRange(0, 0, false);
    EXPECT_EQ(edit.GetPopupMenu(), &own);
    EXPECT_EQ(Captions(own), std::vector<std::string>{"Copy"});
}
