/*
 * Publishes a control's properties by name as pairs of getter and setter, so that templates and
 * animations can read and set them without knowing the class. The base properties are added in the
 * constructor, before a derived class adds its own and registers names for the template. Image
 * links are published as objects with a nested property list, which this class owns. Loading and
 * saving are handed to free functions that work on the control as a host.
 */
#include "imaging/widgets/dib_template_control.h"

#include "imaging/dib/dib_image_list.h"
#include "platform/text_codec.h"

TCustomDIBTemplateControl::TCustomDIBTemplateControl(QWidget* owner, const std::string& name)
    : TCustomDIBControl(owner, name)
{
    // Visible after creation, also when made at run time on a container
    // that is already shown (a new Qt child would stay hidden).
    show();
    PublishBaseProperties();
}

void TCustomDIBTemplateControl::PublishBaseProperties()
{
    // Builds one bounds property. The accessors are captured by value, since the stored functions
    // outlive this call.
    auto bounds = [this](const char* name, auto get, auto apply) {
        published_.Add(OrdinalProperty(
            name, "Integer", [this, get] { return static_cast<int64_t>(get(*this)); },
            [this, apply](int64_t v) {
                // Each setter changes one value of the current geometry and passes on all four:
                // setting Left to 30 on a 60x40 control at 10,20 gives 30,20,60,40.
                QRect r = geometry();
                apply(r, static_cast<int>(v));
                SetBounds(r.x(), r.y(), r.width(), r.height());
            }));
    };
    // moveLeft keeps the width, where setLeft would move only the left edge and so resize the
    // control. The same holds for moveTop.
    bounds(
        "Left", [](QWidget& w) { return w.x(); }, [](QRect& r, int v) { r.moveLeft(v); });
    bounds(
        "Top", [](QWidget& w) { return w.y(); }, [](QRect& r, int v) { r.moveTop(v); });
    bounds(
        "Width", [](QWidget& w) { return w.width(); }, [](QRect& r, int v) { r.setWidth(v); });
    bounds(
        "Height", [](QWidget& w) { return w.height(); }, [](QRect& r, int v) { r.setHeight(v); });
    published_.Add(OrdinalProperty(
        "Opacity", "Byte", [this] { return Opacity(); },
        [this](int64_t v) { SetOpacity(static_cast<uint8_t>(v)); }));
    // isHidden tells the control's own state; isVisible would also be False while a parent is not
    // shown.
    published_.Add(BooleanProperty(
        "Visible", [this] { return !isHidden(); }, [this](bool v) { setVisible(v); }));
    published_.Add(BooleanProperty(
        "Enabled", [this] { return isEnabled(); }, [this](bool v) { setEnabled(v); }));
    published_.Add(StringProperty(
        "Hint", [this] { return FromQt(toolTip()); },
        [this](const std::string& v) { setToolTip(ToQt(v)); }));
    published_.Add(OrdinalProperty(
        "DIBTabOrder", "TTabOrder", [this] { return DIBTabOrder(); },
        [this](int64_t v) { SetDIBTabOrder(static_cast<int>(v)); }));
    // The getter goes through unsigned char, so that characters above 127 do not come out
    // negative.
    TDIBPublishedProperty accelerator = OrdinalProperty(
        "Accelerator", "Char", [this] { return static_cast<unsigned char>(Accelerator); },
        [this](int64_t v) { Accelerator = static_cast<char>(v); });
    accelerator.Kind = TDIBPropertyKind::pkChar;
    published_.Add(std::move(accelerator));
}

TDIBImageLink& TCustomDIBTemplateControl::CreatePublishedLink(const std::string& name)
{
    TDIBImageLink& link = CreateImageLink();
    // The published functions below refer to the link itself, so it must live as long as they can
    // be called.
    links_.push_back(&link);
    auto nested = std::make_unique<TDIBPublishedProperties>();
    nested->Add(OrdinalProperty(
        "DIBIndex", "Integer", [&link] { return link.DIBIndex(); },
        [&link](int64_t v) { link.SetDIBIndex(static_cast<int>(v)); }));
    TDIBPublishedProperty& p =
        published_.Add(ObjectProperty(name, "TDIBImageLink", [&link] { return &link; }));
    // The raw pointer stays valid when linkProperties_ grows, because the vector moves the owning
    // pointers and not the lists. It is captured before nested is moved away.
    p.ObjectProperties = [props = nested.get()] { return props; };
    linkProperties_.push_back(std::move(nested));
    return link;
}

void TCustomDIBTemplateControl::RegisterTemplateProperty(const std::string& name)
{
    // Checked first, so that a name that is refused never enters the template's list.
    CheckTemplateProperty(published_, ClassName(), name);
    TCustomDIBControl::RegisterTemplateProperty(name);
}

// The leading :: selects the free function; the plain name would find this member, which takes
// other arguments.
void TCustomDIBTemplateControl::LoadFromTemplate(TDIBStream& stream)
{
    ::LoadFromTemplate(*this, stream);
}

void TCustomDIBTemplateControl::SaveAsTemplate(TDIBStream& stream)
{
    ::SaveAsTemplate(*this, stream);
}

TDIBRect TCustomDIBTemplateControl::BoundsRect() const
{
    // Right and bottom are exclusive: x 10 with width 50 gives 60, while QRect::right() would give
    // 59.
    return {x(), y(), x() + width(), y() + height()};
}
