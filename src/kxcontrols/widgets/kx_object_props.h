#pragma once
// The properties of an object embedded in the rich edit: what the object
// properties dialog reads and changes, through two providers (the object's
// names and view, and a linked object's source), and the dialog itself with
// a General, a View and, for a linked object, a Link page.

#include <cstdint>
#include <memory>
#include <string>

#include "kxcontrols/widgets/kx_ole_object.h"
#include "platform/form.h"

class TKxRichEdit;
class TButton;
class TLabel;
class TPageControl;
class TTabSheet;
class TRadioButton;

struct TKxObjectInfo {
    int size = -1; // not known
    std::string label;
    std::string type;
    std::string shortType;
    std::string location;
};

class TOleUIObjInfo {
public:
    TOleUIObjInfo(TKxRichEdit& control, TKxOleObject& object) : control_(control), object_(object)
    {
    }
    // Label and type are the full type name; the location is the control's
    // Title and the application's title, or the application's alone.
    TKxObjectInfo GetObjectInfo() const;
    TKxAspect GetViewInfo() const { return object_.Aspect(); }
    // Leaves in-place activation and shows the object that way; false when
    // the control holds no objects or the object cannot.
    bool SetViewInfo(TKxAspect aspect);

private:
    TKxRichEdit& control_;
    TKxOleObject& object_;
};

struct TKxLinkSourceInfo {
    std::string displayName;
    int fileNameLength = 0;
    std::string fullLinkType;
    std::string shortLinkType;
};

class TOleUILinkInfo {
public:
    // Throws EKxRichEditError for an object that is not linked.
    TOleUILinkInfo(TKxRichEdit& control, TKxOleObject& object);

    // The object holds one link: GetNextLink(0) names it, the next is 0.
    uintptr_t GetNextLink(uintptr_t link) const;
    // Marks the control modified.
    void SetLinkUpdateOptions(TKxLinkUpdate update);
    TKxLinkUpdate GetLinkUpdateOptions() const { return object_.LinkUpdate(); }
    // With validate: links to the name when the object accepts it (eaten
    // := its length) and updates the object. Without: reports the name
    // invalid. True only when linked.
    bool SetLinkSource(const std::string& name, int& eaten, bool validate);
    TKxLinkSourceInfo GetLinkSource() const;
    void OpenLinkSource();
    void UpdateLink() { object_.Update(); }
    // Breaking a link is not supported: says so and returns false.
    bool CancelLink();

private:
    TKxRichEdit& control_;
    TKxOleObject& object_;
};

class TKxObjectPropsDialog : public TForm {
    Q_OBJECT
public:
    TKxObjectPropsDialog(TKxRichEdit& control, TKxOleObject& object);
    ~TKxObjectPropsDialog() override;

    std::span<const TControlSpec> Layout() const override;

    TPageControl* PageControl1;
    TLabel* LblName;
    TLabel* LblType;
    TLabel* LblSize;
    TLabel* LblLocation;
    TButton* BtnConvert;
    TRadioButton* RbContent;
    TRadioButton* RbIcon;
    // The link page and its controls, none for an object that is not linked.
    TTabSheet* TabLink = nullptr;
    TLabel* LblSourceName = nullptr;
    TLabel* LblLinkType = nullptr;
    TRadioButton* RbAutomatic = nullptr;
    TRadioButton* RbManual = nullptr;
    TButton* BtnOK;
    TButton* BtnCancel;

private:
    // The rows, each with the member it is kept in and its handler.
    static const TControlSpec kLayout[];

    void ShowLinkPage();
    void OKClick();
    void CancelClick();
    void OpenSourceClick();
    void UpdateNowClick();
    void BreakLinkClick();
    void ShowLinkSource();
    void ChangeSource();
    // Applies what the pages changed (OK).
    void Apply();

    TOleUIObjInfo objInfo_;
    std::unique_ptr<TOleUILinkInfo> linkInfo_;
};
