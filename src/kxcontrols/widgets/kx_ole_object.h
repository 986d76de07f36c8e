#pragma once
// An object embedded in the rich edit: one character of its text stands for
// it. What an object is and does (a picture, a linked document, ...) is its
// own; the control asks it for its names and verbs, runs a verb, leaves
// in-place activation and closes it.

#include <QRect>
#include <string>
#include <vector>

class QWidget;

enum class TKxAspect { Content, Icon };
enum class TKxLinkUpdate { Automatic, Manual };

// The verb that shows an object's source.
inline constexpr int OLEIVERB_SHOW = -1;

struct TKxOleVerb {
    int number = 0; // 0 is the primary verb; negative verbs are not on menus
    std::string name;
    bool onContainerMenu = true;
};

class TKxOleObject {
public:
    virtual ~TKxOleObject() = default;

    virtual std::string FullTypeName() const = 0;
    virtual std::string ShortTypeName() const = 0;
    virtual std::vector<TKxOleVerb> Verbs() const = 0;
    // Runs the verb with the control as its parent window and the control's
    // client rectangle.
    virtual void DoVerb(int verb, QWidget& container, const QRect& clientRect) = 0;
    virtual bool InPlaceActive() const = 0;
    virtual void DeactivateInPlace() = 0;
    // Closes the object without saving it.
    virtual void Close() = 0;
    virtual bool IsLink() const { return false; }
    // Host names: the application's and the document's.
    virtual void SetHostNames(const std::string& application, const std::string& document) = 0;

    // How the object shows in the text: its content or its class's icon.
    virtual TKxAspect Aspect() const { return TKxAspect::Content; }
    // False when the object cannot show that way; it then keeps its aspect.
    virtual bool SetAspect(TKxAspect) { return false; }

    // A linked object's source and how it follows it. SetLinkSource is
    // false for a name the object cannot link to. Update brings the object
    // up to date with its source and throws when it cannot.
    virtual std::string LinkSource() const { return {}; }
    virtual bool SetLinkSource(const std::string&) { return false; }
    virtual TKxLinkUpdate LinkUpdate() const { return TKxLinkUpdate::Automatic; }
    virtual void SetLinkUpdate(TKxLinkUpdate) {}
    virtual void Update() {}
    // The length of the source's file name when the source is a file, else 0.
    virtual int LinkFileNameLength() const { return 0; }
};
