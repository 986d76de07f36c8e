#pragma once
// An object embedded in the rich edit: one character of its text stands for
// it. What an object is and does (a picture, a linked document, ...) is its
// own; the control asks it for its names and verbs, runs a verb, leaves
// in-place activation and closes it.

#include <QRect>
#include <string>
#include <vector>

class QWidget;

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
};
