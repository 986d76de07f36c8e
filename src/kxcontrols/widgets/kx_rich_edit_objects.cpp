// The rich edit's embedded objects: each stands in the text as one object
// replacement character whose format names it.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>

#include "kxcontrols/widgets/kx_object_props.h"
#include "kxcontrols/widgets/kx_ole_object.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/text_helpers.h"
#include "platform/controls/popup_menu.h"
#include "platform/text_codec.h"

namespace {

// Both InsertObject and ObjectCharacters go through this key, which lies in the range Qt leaves to
// applications. Its value is an index into objects_, not a position in the text.
constexpr int kObjectProperty = QTextFormat::UserProperty + 1;

// The positions of the object characters, in text order, with the index of
// the object each names.
std::vector<std::pair<int, int>> ObjectCharacters(const QTextDocument& document)
{
    std::vector<std::pair<int, int>> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(kObjectProperty))
                continue;
            // Neighbouring characters with equal formats share one fragment, so each character is
            // recorded by itself: a fragment at position 5 with length 2 that names object 3 gives
            // (5, 3) and (6, 3).
            for (int i = 0; i < fragment.length(); ++i)
                found.emplace_back(fragment.position() + i, format.intProperty(kObjectProperty));
        }
    }
    return found;
}

} // namespace

// Takes ownership in every case: when objects are not allowed, the passed object is destroyed on
// return.
void TKxRichEdit::InsertObject(std::unique_ptr<TKxOleObject> object)
{
    if (!AllowObjects || !object)
        return;
    QTextCharFormat format;
    // The index is the size before the push, so the first object gets 0. The text refers to
    // objects by this number, so entries of objects_ must keep their places.
    format.setProperty(kObjectProperty, static_cast<int>(objects_.size()));
    objects_.push_back(std::move(object));
    QTextCursor cursor = textCursor();
    // Inserting through the cursor also replaces whatever is selected.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    AnnounceHostNames();
}

// Counts characters in the text, not entries of objects_: an object whose character was deleted no
// longer counts.
int TKxRichEdit::ObjectCount() const
{
    return static_cast<int>(ObjectCharacters(*document()).size());
}

// The index follows text order, not order of insertion. If a second object is inserted in front of
// the first, Objects(0) returns objects_[1]. The control keeps ownership of the result.
TKxOleObject* TKxRichEdit::Objects(int index) const
{
    const auto found = ObjectCharacters(*document());
    if (index < 0 || index >= static_cast<int>(found.size()))
        return nullptr;
    return objects_[static_cast<size_t>(found[static_cast<size_t>(index)].second)].get();
}

TKxOleObject* TKxRichEdit::SelectedObject() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.selectionEnd() - cursor.selectionStart() != 1)
        return nullptr;
    for (const auto& [position, index] : ObjectCharacters(*document())) {
        if (position == cursor.selectionStart())
            return objects_[static_cast<size_t>(index)].get();
    }
    return nullptr;
}

void TKxRichEdit::CloseAllObjects()
{
    // Going down keeps the indexes still to be visited unaffected by changes at those already
    // done, since Objects scans the text anew on each pass.
    for (int i = ObjectCount() - 1; i >= 0; --i) {
        TKxOleObject* object = Objects(i);
        if (object->InPlaceActive())
            object->DeactivateInPlace();
        object->Close();
    }
}

void TKxRichEdit::SetTitle(const std::string& title)
{
    if (title == title_)
        return;
    title_ = title;
    AnnounceHostNames();
}

void TKxRichEdit::AnnounceHostNames()
{
    std::string application =
        TrimChars(FromQt(QCoreApplication::applicationName()), kWindowsWhiteSpace);
    if (application.empty())
        application = FromQt(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Trimming only decides whether the title is blank; a title that is not blank is passed on
    // with its spaces.
    const std::string document =
        TrimChars(title_, kWindowsWhiteSpace).empty() ? application : title_;
    hostNames_ = {application, document};
    for (const auto& object : objects_)
        object->SetHostNames(application, document);
}

TMenuItem* TKxRichEdit::AddPropertiesItem(TPopupMenu& menu, TKxOleObject& object)
{
    // The object only supplies the caption. The click looks up the selection again, so the item
    // holds no pointer to an object that may be gone by then.
    return menu.Add(object.FullTypeName() + " Properties", [this] { ShowObjectProperties(); });
}

bool TKxRichEdit::ShowObjectProperties()
{
    TKxOleObject* object = AllowObjects ? SelectedObject() : nullptr;
    if (!object || object->InPlaceActive())
        return false;
    TKxObjectPropsDialog dialog(*this, *object);
    return dialog.ShowModal() == mrOk;
}

// The returned menu stays owned by the control or its user. A verb menu lives only until the next
// call, which destroys it first.
TPopupMenu* TKxRichEdit::GetPopupMenu()
{
    verbMenu_.reset();
    // Items joined to the control's menu by the last request go first, so
    // the menu does not grow with every popup.
    for (const QPointer<TMenuItem>& item : joinedItems_)
        delete item.data();
    joinedItems_.clear();
    TKxOleObject* object = AutoVerbMenu && AllowObjects ? SelectedObject() : nullptr;
    if (!object || object->InPlaceActive())
        return PopupMenu;
    verbMenu_ = std::make_unique<TPopupMenu>(nullptr);
    for (const TKxOleVerb& verb : object->Verbs()) {
        if (verb.number < 0 || !verb.onContainerMenu)
            break;
        // The number is copied because verb refers to an element that is gone when the item is
        // clicked; the object is looked up again then too.
        verbMenu_->Add(verb.name, [this, number = verb.number] {
            if (TKxOleObject* selected = SelectedObject(); selected && !selected->InPlaceActive())
                selected->DoVerb(number, *this, contentsRect());
        });
    }
    if (PopupMenu && PopupMenu->Count() > 0) {
        joinedItems_.push_back(PopupMenu->Add("-"));
        joinedItems_.push_back(AddPropertiesItem(*PopupMenu, *object));
        if (verbMenu_->Count() > 0) {
            TMenuItem* sub = PopupMenu->Add(object->FullTypeName());
            joinedItems_.push_back(sub);
            // A new parent takes the item out of verbMenu_, so the first item is taken until none
            // is left. The verbs now belong to sub and are deleted with it, which is why only sub
            // is listed in joinedItems_.
            while (verbMenu_->Count() > 0) {
                TMenuItem* item = verbMenu_->Items(0);
                item->setParent(sub);
            }
        }
        return PopupMenu;
    }
    if (verbMenu_->Count() == 0)
        return PopupMenu;
    // The properties item heads the verb menu.
    std::vector<TMenuItem*> verbs;
    for (int i = 0; i < verbMenu_->Count(); ++i)
        verbs.push_back(verbMenu_->Items(i));
    AddPropertiesItem(*verbMenu_, *object);
    for (TMenuItem* verb : verbs) {
        // Setting the same parent again would change nothing, so each verb is detached first and
        // then lands at the end. With verbs A and B and properties P, the order goes from A, B, P
        // to B, P, A and then P, A, B.
        verb->setParent(nullptr);
        verb->setParent(verbMenu_.get());
    }
    return verbMenu_.get();
}
