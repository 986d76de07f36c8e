#pragma once
// TOpenDialog and TSaveDialog: the framework's file dialog components.
// Execute shows the dialog and returns true with FileName set when the user
// chose a file. Filter is the framework's "Text files|*.txt|All|*.*" list.
// A saved name without an extension gets DefaultExt.

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "platform/layout.h"

struct TFileDialogRequest {
    bool save;
    std::string title;
    std::string initialDir;
    std::string filter; // as the component holds it
    std::string fileName;
};

// Tests answer the file dialogs: the file chosen, or nullopt for Cancel.
using FileDialogHook = std::function<std::optional<std::string>(const TFileDialogRequest&)>;
void SetFileDialogHook(FileDialogHook hook);

// The framework's filter list in Qt's form: "Text files (*.txt);;All (*.*)".
std::string FilterToQt(const std::string& filter);

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* parent, const std::string& name = {});

    bool Execute();

    std::string FileName;
    std::string Filter;
    std::string InitialDir;
    std::string Title;
    std::string DefaultExt; // without the dot

protected:
    virtual bool Saving() const { return false; }
};

class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool Saving() const override { return true; }
};

inline constexpr TControlKind ckOpenDialog = ControlKindOf<TOpenDialog>("TOpenDialog");
inline constexpr TControlKind ckSaveDialog = ControlKindOf<TSaveDialog>("TSaveDialog");
