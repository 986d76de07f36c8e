/*
 * Shows the properties of one object in a rich edit and writes back what the user changed. The
 * constructor builds the controls from a table, then fills them through two providers holding
 * references to the same control and object. An object that is a link also gets the second
 * provider and its page; for others the page is deleted, and a null linkInfo_ marks that state.
 * View and update mode wait for Apply, which runs on OK, while the link page's buttons act on the
 * object at once, so Cancel does not undo them.
 */
#include "kxcontrols/widgets/kx_object_props.h"

#include <QCoreApplication>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/text_helpers.h"
#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/text_codec.h"

namespace {

// For rows that are visible but cannot be used: Convert, the scale label and its edit, and Break
// Link.
constexpr TControlStyle kPropsDisabled{.disabled = true};

} // namespace

// The rows name the dialog's private handlers, so they are the dialog's own
// table.
using Dialog = TKxObjectPropsDialog;

// A row's third entry names the control it sits in, so deleting TabLink also takes the rows placed
// on it. Rows with a Member fill that dialog field, which has no usable value before BuildControls
// has run; kNoMember rows are reached only through their Click handler.
const TControlSpec Dialog::kLayout[] = {
    {ckPageControl, "PageControl1", "", 8, 8, 344, 262, "", kPlainStyle,
     Member<&Dialog::PageControl1>},
    {ckTabSheet, "TabGeneral", "PageControl1", 0, 0, 0, 0, "General", {}},
    {ckLabel, "LblName", "TabGeneral", 16, 16, 300, 18, "", fsArial10Bold,
     Member<&Dialog::LblName>},
    {ckLabel, "LblType", "TabGeneral", 16, 52, 300, 16, "", kPlainStyle, Member<&Dialog::LblType>},
    {ckLabel, "LblSize", "TabGeneral", 16, 76, 300, 16, "", kPlainStyle, Member<&Dialog::LblSize>},
    {ckLabel, "LblLocation", "TabGeneral", 16, 100, 300, 32, "", kPlainStyle,
     Member<&Dialog::LblLocation>},
    {ckButton, "BtnConvert", "TabGeneral", 16, 190, 100, 25, "Convert...", kPropsDisabled,
     Member<&Dialog::BtnConvert>},
    {ckTabSheet, "TabView", "PageControl1", 0, 0, 0, 0, "View", {}},
    {ckRadioButton, "RbContent", "TabView", 16, 16, 300, 20, "Display as editable information",
     kPlainStyle, Member<&Dialog::RbContent>},
    {ckRadioButton, "RbIcon", "TabView", 16, 44, 300, 20, "Display as icon", kPlainStyle,
     Member<&Dialog::RbIcon>},
    {ckLabel, "LblScale", "TabView", 16, 88, 50, 16, "Scale:", kPropsDisabled},
    {ckEdit, "EdScale", "TabView", 70, 84, 60, 22, "100%", kPropsDisabled},
    {ckTabSheet, "TabLink", "PageControl1", 0, 0, 0, 0, "Link", kPlainStyle,
     Member<&Dialog::TabLink>},
    {ckLabel, "LblSource", "TabLink", 16, 16, 300, 16, "Link source:", {}},
    {ckLabel, "LblSourceName", "TabLink", 16, 36, 310, 16, "", fsArial10Bold,
     Member<&Dialog::LblSourceName>},
    {ckLabel, "LblLinkType", "TabLink", 16, 64, 300, 16, "", kPlainStyle,
     Member<&Dialog::LblLinkType>},
    {ckLabel, "LblUpdate", "TabLink", 16, 96, 60, 16, "Update:", {}},
    {ckRadioButton, "RbAutomatic", "TabLink", 80, 94, 100, 20, "Automatic", kPlainStyle,
     Member<&Dialog::RbAutomatic>},
    {ckRadioButton, "RbManual", "TabLink", 190, 94, 100, 20, "Manual", kPlainStyle,
     Member<&Dialog::RbManual>},
    {ckButton, "BtnOpenSource", "TabLink", 16, 140, 140, 25, "Open Source", kPlainStyle, kNoMember,
     Click<&Dialog::OpenSourceClick>},
    {ckButton, "BtnUpdateNow", "TabLink", 170, 140, 140, 25, "Update Now", kPlainStyle, kNoMember,
     Click<&Dialog::UpdateNowClick>},
    {ckButton, "BtnChangeSource", "TabLink", 16, 174, 140, 25, "Change Source...", kPlainStyle,
     kNoMember, Click<&Dialog::ChangeSource>},
    {ckButton, "BtnBreakLink", "TabLink", 170, 174, 140, 25, "Break Link", kPropsDisabled,
     kNoMember, Click<&Dialog::BreakLinkClick>},
    {ckButton, "BtnOK", "", 196, 282, 75, 25, "OK", kPlainStyle, Member<&Dialog::BtnOK>,
     Click<&Dialog::OKClick>},
    {ckButton, "BtnCancel", "", 277, 282, 75, 25, "Cancel", kPlainStyle, Member<&Dialog::BtnCancel>,
     Click<&Dialog::CancelClick>},
};

namespace {

std::string ApplicationTitle()
{
    return FromQt(QCoreApplication::applicationName());
}

// A title made only of white space counts as blank, so the location does not begin with an empty
// name and a dash.
bool IsBlankTitle(const std::string& text)
{
    return TrimChars(text, kWindowsWhiteSpace).empty();
}

void LinkErrorBox(const std::string& text)
{
    MessageBox("Link Properties", text, false);
}

} // namespace

// With the title "Notes" and an application named "Editor" the location reads "Notes - Editor";
// with a blank title it is "Editor". The size is not set here and keeps its -1, which the dialog
// shows as unknown.
TKxObjectInfo TOleUIObjInfo::GetObjectInfo() const
{
    TKxObjectInfo info;
    info.label = object_.FullTypeName();
    info.type = object_.FullTypeName();
    info.shortType = object_.ShortTypeName();
    info.location = IsBlankTitle(control_.Title()) ? ApplicationTitle()
                                                   : control_.Title() + " - " + ApplicationTitle();
    return info;
}

// The check on the control comes first, so a refusal leaves an active object active. Deactivation
// is not undone when the object then refuses the aspect.
bool TOleUIObjInfo::SetViewInfo(TKxAspect aspect)
{
    if (!control_.AllowObjects)
        return false;
    if (object_.InPlaceActive())
        object_.DeactivateInPlace();
    return object_.SetAspect(aspect);
}

// Throwing here means that a link provider exists only for a linked object, so the other methods
// do not test IsLink again.
TOleUILinkInfo::TOleUILinkInfo(TKxRichEdit& control, TKxOleObject& object)
    : control_(control), object_(object)
{
    if (!object.IsLink())
        throw EKxRichEditError("Interface not supported");
}

// The control's address serves as the token for the single link. A loop starting at 0 gets that
// address, passes it back and receives 0, which ends it; any other nonzero token ends it too.
uintptr_t TOleUILinkInfo::GetNextLink(uintptr_t link) const
{
    return link == 0 ? reinterpret_cast<uintptr_t>(&control_) : 0;
}

// Marks the control modified even if the mode is the same as before, so the caller compares first,
// as Apply does.
void TOleUILinkInfo::SetLinkUpdateOptions(TKxLinkUpdate update)
{
    object_.SetLinkUpdate(update);
    control_.SetModified(true);
}

bool TOleUILinkInfo::SetLinkSource(const std::string& name, int& eaten, bool validate)
{
    // This branch only reports: neither the object nor eaten is touched.
    if (!validate) {
        LinkErrorBox("Cannot link to an invalid source.");
        return false;
    }
    if (!object_.SetLinkSource(name))
        return false;
    // The whole name is taken, so "report.doc" gives 10. On either failure path eaten keeps the
    // caller's value.
    eaten = static_cast<int>(name.size());
    // Update may throw when the source cannot be brought in; by then the object already has the
    // new source and eaten is written.
    object_.Update();
    return true;
}

TKxLinkSourceInfo TOleUILinkInfo::GetLinkSource() const
{
    return {object_.LinkSource(), object_.LinkFileNameLength(), object_.FullTypeName(),
            object_.ShortTypeName()};
}

void TOleUILinkInfo::OpenLinkSource()
{
    object_.DoVerb(OLEIVERB_SHOW, control_, control_.contentsRect());
}

bool TOleUILinkInfo::CancelLink()
{
    LinkErrorBox("Break link operation is not supported.");
    return false;
}

// Both providers keep references, so the control and the object must outlive the dialog.
TKxObjectPropsDialog::TKxObjectPropsDialog(TKxRichEdit& control, TKxOleObject& object)
    : TForm("KxObjectProps", object.FullTypeName() + " Properties"), objInfo_(control, object)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    resize(360, 316);
    // Creates the controls and fills the member pointers, so it must come before any line that
    // uses one.
    BuildControls(*this, kLayout);
    const TKxObjectInfo info = objInfo_.GetObjectInfo();
    LblName->SetCaption(info.label);
    LblType->SetCaption("Type: " + info.type);
    LblSize->SetCaption(info.size < 0 ? "Size: unknown" : "Size: " + std::to_string(info.size));
    LblLocation->SetCaption("Location: " + info.location);
    LblLocation->SetWordWrap(true);
    const bool icon = objInfo_.GetViewInfo() == TKxAspect::Icon;
    RbIcon->SetChecked(icon);
    RbContent->SetChecked(!icon);
    if (object.IsLink()) {
        linkInfo_ = std::make_unique<TOleUILinkInfo>(control, object);
        ShowLinkPage();
    } else {
        // Deleting the sheet also destroys the controls on it, so every member pointing to one of
        // them is cleared to keep it from dangling.
        delete TabLink;
        TabLink = nullptr;
        LblSourceName = LblLinkType = nullptr;
        RbAutomatic = RbManual = nullptr;
    }
    PageControl1->SetActivePageIndex(0);
}

TKxObjectPropsDialog::~TKxObjectPropsDialog() = default;

std::span<const TControlSpec> TKxObjectPropsDialog::Layout() const
{
    return kLayout;
}

void TKxObjectPropsDialog::ShowLinkPage()
{
    LblLinkType->SetCaption("Type: " + linkInfo_->GetLinkSource().fullLinkType);
    const bool automatic = linkInfo_->GetLinkUpdateOptions() == TKxLinkUpdate::Automatic;
    RbAutomatic->SetChecked(automatic);
    RbManual->SetChecked(!automatic);
    ShowLinkSource();
}

void TKxObjectPropsDialog::OKClick()
{
    // Applied before the modal result is set, so an exception from a provider leaves the result
    // unset.
    Apply();
    SetModalResult(mrOk);
}

void TKxObjectPropsDialog::CancelClick()
{
    SetModalResult(mrCancel);
}

void TKxObjectPropsDialog::OpenSourceClick()
{
    linkInfo_->OpenLinkSource();
}

void TKxObjectPropsDialog::UpdateNowClick()
{
    linkInfo_->UpdateLink();
}

// Breaking the link is offered but not possible.
void TKxObjectPropsDialog::BreakLinkClick()
{
    linkInfo_->CancelLink();
}

void TKxObjectPropsDialog::ShowLinkSource()
{
    LblSourceName->SetCaption(linkInfo_->GetLinkSource().displayName);
}

// A new source takes effect at once, as the object must be able to reach
// it; one it cannot reach is reported and the link stays.
void TKxObjectPropsDialog::ChangeSource()
{
    // InputQuery starts with the current name and edits it in place; cancelling leaves the link
    // alone.
    std::string source = linkInfo_->GetLinkSource().displayName;
    if (!InputQuery("Change Source", "Link source:", source))
        return;
    int eaten = 0;
    // The second call, without validate, is there only to show the error box after the object has
    // refused the name.
    if (!linkInfo_->SetLinkSource(source, eaten, true))
        linkInfo_->SetLinkSource(source, eaten, false);
    // Read again from the object and not from the typed text, so a refused name gives way to the
    // source still in use.
    ShowLinkSource();
}

void TKxObjectPropsDialog::Apply()
{
    const TKxAspect aspect = RbIcon->Checked() ? TKxAspect::Icon : TKxAspect::Content;
    // Compared first because SetViewInfo ends in-place activation, which pressing OK without a
    // change should not do.
    if (aspect != objInfo_.GetViewInfo())
        objInfo_.SetViewInfo(aspect);
    // Must come before the radio buttons are read: without a link RbManual is null.
    if (!linkInfo_)
        return;
    const TKxLinkUpdate update =
        RbManual->Checked() ? TKxLinkUpdate::Manual : TKxLinkUpdate::Automatic;
    // An unchanged mode is not written, as writing it would mark the control modified.
    if (update != linkInfo_->GetLinkUpdateOptions())
        linkInfo_->SetLinkUpdateOptions(update);
}
