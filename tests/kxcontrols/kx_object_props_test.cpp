// The object menu's properties item and the object properties dialog it
// opens: what the dialog shows, and its changes applied with OK and dropped
// with Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>

#include "kxcontrols/widgets/kx_object_props.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/popup_menu.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// An embedded or linked picture that writes down what is asked of it.
class TPropsObject : public TKxOleObject {
public:
    // The log is kept by reference and shared with the test, so it has to exist whenever the
    // object is called.
    TPropsObject(bool link, std::vector<std::string>& log) : link_(link), log_(log) {}
    std::string FullTypeName() const override { return "Sketch Picture"; }
    std::string ShortTypeName() const override { return "Sketch"; }
    std::vector<TKxOleVerb> Verbs() const override { return {{0, "&Edit", true}}; }
    void DoVerb(int verb, QWidget&, const QRect&) override
    {
        log_.push_back("verb " + std::to_string(verb));
    }
    bool InPlaceActive() const override { return inPlace; }
    void DeactivateInPlace() override { inPlace = false; }
    void Close() override {}
    bool IsLink() const override { return link_; }
    void SetHostNames(const std::string&, const std::string&) override {}
    TKxAspect Aspect() const override { return aspect; }
    // Calls are logged even if the aspect stays the same, so an empty log proves that the dialog
    // did not call this at all.
    bool SetAspect(TKxAspect value) override
    {
        log_.push_back(value == TKxAspect::Icon ? "aspect icon" : "aspect content");
        aspect = value;
        return true;
    }
    std::string LinkSource() const override { return source; }
    bool SetLinkSource(const std::string& name) override
    {
        // Only names starting with "/" count as reachable. Refusing leaves the old source in
        // place, which lets a test tell a failed change from a successful one.
        if (name.rfind("/", 0) != 0)
            return false;
        source = name;
        return true;
    }
    TKxLinkUpdate LinkUpdate() const override { return update; }
    // Nothing is logged here, so tests check a changed update mode through the field and not
    // through the log.
    void SetLinkUpdate(TKxLinkUpdate value) override { update = value; }
    // The entry includes the source at the time of the call, which shows whether an update ran
    // before or after a change of source.
    void Update() override { log_.push_back("update " + source); }

    bool inPlace = false;
    TKxAspect aspect = TKxAspect::Content;
    TKxLinkUpdate update = TKxLinkUpdate::Automatic;
    std::string source = "/docs/plan.skt";

private:
    bool link_;
    std::vector<std::string>& log_;
};

class KxObjectProps : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = std::make_unique<TKxRichEdit>(nullptr, "KxRichEditProps");
        edit->SetBounds(0, 0, 300, 120);
        edit->Lines().SetText("Plan: ");
        // "Plan: " is six characters long, so the caret at 6 puts an inserted object right behind
        // the text.
        edit->SelectRange(6, 6, false);
        edit->show();
    }
    void TearDown() override
    {
        // The hooks and modal actions set by tests capture their locals by reference, so they are
        // dropped before another test can run them.
        SetPopupMenuHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetInputBoxHook(nullptr);
        vxtest::ClearModalActions();
    }
    TPropsObject& Insert(bool link)
    {
        auto made = std::make_unique<TPropsObject>(link, log);
        // The reference is taken before the pointer is moved away. The edit owns the object from
        // then on, and tests must not use the reference after the object is gone.
        TPropsObject& object = *made;
        edit->InsertObject(std::move(made));
        // The object fills one character position, so 6 to 7 selects exactly the object.
        edit->SelectRange(6, 7, false);
        // Inserting is itself a change, so the flag is reset to let tests see what the dialog does
        // to it.
        edit->SetModified(false);
        return object;
    }
    // Right-clicks the object and picks the properties item, as a user does.
    void PickProperties()
    {
        // The hook receives the menu and triggers the item directly. If no item has this text
        // nothing is triggered, and the caller notices because its dialog action stays pending.
        SetPopupMenuHook([&](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text() == "Sketch Picture Properties")
                    action->trigger();
        });
        QTextCursor cursor(edit->document());
        // Position 6 is where Insert puts the object, so the click lands at its place in the text.
        cursor.setPosition(6);
        QTest::mouseClick(edit->viewport(), Qt::RightButton, {}, edit->cursorRect(cursor).center());
    }

    std::unique_ptr<TKxRichEdit> edit;
    std::vector<std::string> log;
};

// Clicks the page's tab of the dialog, as a user switches pages.
void ShowPage(TForm& dialog, int index)
{
    auto* pages = dialog.findChild<TPageControl*>("PageControl1");
    // A failed ASSERT leaves just this helper, not the calling test, which goes on with the wrong
    // page showing.
    ASSERT_NE(pages, nullptr);
    QTabBar* tabs = pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    ASSERT_EQ(pages->ActivePageIndex(), index);
}

std::string CaptionOf(TForm& dialog, const char* name)
{
    auto* label = dialog.findChild<TLabel*>(name);
    // A missing label yields a text that matches no expected caption, so the test fails readably
    // instead of using a null pointer.
    return label ? label->Caption() : "(missing)";
}

} // namespace

TEST_F(KxObjectProps, PropertiesItemOpensTheDialogOfTheSelectedObject)
{
    Insert(false);
    edit->SetTitle("Tips");
    std::vector<std::string> seen;
    // The answer is registered before the dialog opens, because a modal dialog holds up
    // PickProperties until something closes it.
    vxtest::WhenModal([&](TForm& dialog) {
        seen = {dialog.Name(),
                dialog.Caption(),
                CaptionOf(dialog, "LblName"),
                CaptionOf(dialog, "LblType"),
                CaptionOf(dialog, "LblSize"),
                CaptionOf(dialog, "LblLocation")};
        // An embedded object has no link page; converting is not offered.
        EXPECT_EQ(dialog.findChild<TPageControl*>("PageControl1")->PageCount(), 2);
        EXPECT_FALSE(dialog.findChild<TButton*>("BtnConvert")->isEnabled());
        vxtest::Click(dialog, "BtnCancel");
    });
    PickProperties();
    // The location ends with the application name, which depends on the test program and so is
    // read at run time.
    const std::string app = FromQt(QCoreApplication::applicationName());
    EXPECT_EQ(seen, (std::vector<std::string>{"KxObjectProps", "Sketch Picture Properties",
                                              "Sketch Picture", "Type: Sketch Picture",
                                              "Size: unknown", "Location: Tips - " + app}));
    // Zero pending actions proves that the dialog did open and that the checks inside the lambda
    // ran.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(KxObjectProps, ViewAndLinkChangesApplyWithOkOnly)
{
    struct Case {
        const char* what;
        bool link;
        std::function<void(TForm&)> change;
        const char* closeWith;
        bool result;
        TKxAspect aspect;
        TKxLinkUpdate update;
        bool modified;
        std::vector<std::string> log;
    };
    const auto showAsIcon = [](TForm& d) {
        ShowPage(d, 1);
        vxtest::Check(d, "RbIcon", true);
    };
    const auto manualUpdate = [](TForm& d) {
        ShowPage(d, 2);
        vxtest::Check(d, "RbManual", true);
    };
    // Applying the icon view calls SetAspect once and leaves the document unmodified, while a new
    // link update mode marks it modified. OK without changes still returns true but makes no
    // logged call, and Cancel returns false and keeps the old settings.
    const Case cases[] = {
        {"icon, OK",
         false,
         showAsIcon,
         "BtnOK",
         true,
         TKxAspect::Icon,
         TKxLinkUpdate::Automatic,
         false,
         {"aspect icon"}},
        {"icon, Cancel",
         false,
         showAsIcon,
         "BtnCancel",
         false,
         TKxAspect::Content,
         TKxLinkUpdate::Automatic,
         false,
         {}},
        {"nothing changed, OK",
         false,
         [](TForm&) {},
         "BtnOK",
         true,
         TKxAspect::Content,
         TKxLinkUpdate::Automatic,
         false,
         {}},
        {"link updated by hand, OK",
         true,
         manualUpdate,
         "BtnOK",
         true,
         TKxAspect::Content,
         TKxLinkUpdate::Manual,
         true,
         {}},
        {"link updated by hand, Cancel",
         true,
         manualUpdate,
         "BtnCancel",
         false,
         TKxAspect::Content,
         TKxLinkUpdate::Automatic,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one edit, so text, caret and log are rebuilt for each; otherwise the log
        // would hold entries of the case before.
        edit->Clear();
        edit->Lines().SetText("Plan: ");
        edit->SelectRange(6, 6, false);
        log.clear();
        TPropsObject& object = Insert(c.link);
        vxtest::WhenModal([&](TForm& dialog) {
            c.change(dialog);
            vxtest::Click(dialog, c.closeWith);
        });
        EXPECT_EQ(edit->ShowObjectProperties(), c.result);
        EXPECT_EQ(object.aspect, c.aspect);
        EXPECT_EQ(object.update, c.update);
        EXPECT_EQ(edit->Modified(), c.modified);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(KxObjectProps, LinkPageActsOnTheSourceAtOnce)
{
    TPropsObject& object = Insert(true);
    std::vector<std::string> boxes;
    SetMessageBoxHook(
        [&](const std::string& kind, const std::string& title, const std::string& text) {
            boxes.push_back(kind + "|" + title + "|" + text);
            return true;
        });
    // The input box takes these in order, first a source the object refuses and then one it
    // accepts. There are exactly two because the dialog asks twice.
    std::vector<std::string> answers = {"nowhere", "/docs/new.skt"};
    SetInputBoxHook([&](const std::string&, const std::string&,
                        const std::string& value) -> std::optional<std::string> {
        // The box must offer the current source; at the second question that is still the old one,
        // since "nowhere" was refused.
        EXPECT_EQ(value, object.source);
        const std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    std::string shownSource;
    bool breakOffered = true;
    vxtest::WhenModal([&](TForm& dialog) {
        ShowPage(dialog, 2);
        EXPECT_EQ(CaptionOf(dialog, "LblSourceName"), "/docs/plan.skt");
        EXPECT_EQ(CaptionOf(dialog, "LblLinkType"), "Type: Sketch Picture");
        vxtest::Click(dialog, "BtnUpdateNow");
        vxtest::Click(dialog, "BtnOpenSource");
        vxtest::Click(dialog, "BtnChangeSource"); // a source it cannot reach
        vxtest::Click(dialog, "BtnChangeSource");
        shownSource = CaptionOf(dialog, "LblSourceName");
        breakOffered = dialog.findChild<TButton*>("BtnBreakLink")->isEnabled();
        vxtest::Click(dialog, "BtnCancel");
    });
    PickProperties();
    // Opening the source arrives as verb -1. The refused change adds no entry, and the accepted
    // one is followed by an update from the new source.
    EXPECT_EQ(log, (std::vector<std::string>{"update /docs/plan.skt", "verb -1",
                                             "update /docs/new.skt"}));
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "message|Link Properties|Cannot link to an invalid source."});
    // Cancel does not undo the new source, because this page changes the object immediately.
    EXPECT_EQ(object.source, "/docs/new.skt");
    EXPECT_EQ(shownSource, "/docs/new.skt");
    EXPECT_FALSE(breakOffered);
}

TEST_F(KxObjectProps, NoDialogForAnObjectInPlaceOrWithoutObjects)
{
    TPropsObject& object = Insert(false);
    object.inPlace = true;
    EXPECT_FALSE(edit->ShowObjectProperties());
    object.inPlace = false;
    edit->AllowObjects = false;
    EXPECT_FALSE(edit->ShowObjectProperties());
    edit->AllowObjects = true;
    // This selects two characters of "Plan: ", so the object at position 6 is outside the
    // selection and there is nothing to show properties for.
    edit->SelectRange(0, 2, false);
    EXPECT_FALSE(edit->ShowObjectProperties());
    // No modal form was opened (the driver fails a test on one unanswered).
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(KxObjectProps, ProvidersReportOneLinkAndRefuseBreakingIt)
{
    TPropsObject& embedded = Insert(false);
    // Link information is refused for an embedded object by throwing from the constructor. The
    // extra parentheses keep the macro from splitting its argument at the comma.
    EXPECT_THROW((TOleUILinkInfo{*edit, embedded}), EKxRichEditError);
    TOleUIObjInfo info(*edit, embedded);
    const std::string app = FromQt(QCoreApplication::applicationName());
    // A title of blanks counts as none, so the location is the application name without the " - "
    // in front.
    edit->SetTitle("  ");
    EXPECT_EQ(info.GetObjectInfo().location, app);
    EXPECT_EQ(info.GetObjectInfo().size, -1);
    EXPECT_EQ(info.GetObjectInfo().shortType, "Sketch");
    // Changing the view must first end in-place editing, which the cleared flag shows.
    embedded.inPlace = true;
    EXPECT_TRUE(info.SetViewInfo(TKxAspect::Icon));
    EXPECT_FALSE(embedded.inPlace);

    TPropsObject linked(true, log);
    TOleUILinkInfo link(*edit, linked);
    // Passing 0 starts the listing, and passing the returned handle asks for the next one. The 0
    // that comes back then ends the list after a single link.
    const uintptr_t first = link.GetNextLink(0);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(link.GetNextLink(first), 0u);
    std::vector<std::string> boxes;
    SetMessageBoxHook([&](const std::string&, const std::string& title, const std::string& text) {
        boxes.push_back(title + "|" + text);
        return true;
    });
    EXPECT_FALSE(link.CancelLink());
    // The start value of -1 shows that a refused source leaves the count untouched, while "/a.skt"
    // reports its full six characters.
    int eaten = -1;
    EXPECT_FALSE(link.SetLinkSource("bad", eaten, true));
    EXPECT_EQ(eaten, -1);
    EXPECT_TRUE(link.SetLinkSource("/a.skt", eaten, true));
    EXPECT_EQ(eaten, 6);
    // One box appears, from CancelLink. The refused SetLinkSource shows none here, so the message
    // about an invalid source in the link page test does not come from this call.
    EXPECT_EQ(boxes, std::vector<std::string>{"Link Properties|Break link operation is not "
                                              "supported."});
}

// Writes screens/kx_object_props_*.png: the dialog's pages for a person to
// look at.
TEST_F(KxObjectProps, DialogPagesRender)
{
    TPropsObject& object = Insert(true);
    // The aspect is set before the dialog is built, so that the dialog can pick it up as its
    // initial choice.
    object.aspect = TKxAspect::Icon;
    edit->SetTitle("Tips");
    TKxObjectPropsDialog dialog(*edit, object);
    // Shown without a modal loop, the dialog lets the test itself switch pages and take pictures,
    // with no registered action.
    dialog.show();
    const char* names[] = {"kx_object_props_general", "kx_object_props_view",
                           "kx_object_props_link"};
    for (int page = 0; page < 3; ++page) {
        ShowPage(dialog, page);
        const std::string png = vxtest::RenderToPng(dialog, names[page]);
        // Loading the picture back from the returned path proves that a readable image was
        // written.
        EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    }
    EXPECT_TRUE(dialog.RbIcon->Checked());
    EXPECT_TRUE(dialog.RbAutomatic->Checked());
}
