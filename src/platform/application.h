#pragma once
// The application object: owns the Qt application, the title, the main
// form, and the handler that catches exceptions thrown by event handlers.

#include <QApplication>
#include <functional>
#include <string>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // The first form created; closing it ends the message loop.
    TForm* MainForm() const { return mainForm_; }
    void NoteFormCreated(TForm* form);
    // A destroyed main form is forgotten, so the next form created becomes
    // the main form and nothing reaches the destroyed one.
    void NoteFormDestroyed(TForm* form);
    // Makes another form the main form (a host that plays a program's
    // screens hands the part to that program's desktop); the program it
    // starts has not been told to end.
    void SetMainForm(TForm* form)
    {
        mainForm_ = form;
        terminated_ = false;
    }

    // Runs the message loop until the main form closes; returns at once
    // when the program was told to end before.
    int Run();

    // Ends the program: every modal form's loop that runs ends (the form
    // answers mrCancel), a form shown modally from now on answers mrCancel
    // without opening, waits end at once, and the message loop ends as soon
    // as the handler running now returns to it. A modal form's loop runs
    // inside the handler that opened it, so the program cannot end while
    // one still waits for the player.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // How an exception that escaped an event handler is reported. By
    // default a message box; tests install their own.
    using ExceptionHandler = std::function<void(const std::string& message)>;
    void SetExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }
    void ShowException(const std::string& message);

    // How long the pointer rests on a control before its hint shows, and
    // how long the hint stays (milliseconds); negative: the style's own.
    void SetHintPause(int milliseconds) { hintPause_ = milliseconds; }
    int HintPause() const { return hintPause_; }
    void SetHintHidePause(int milliseconds) { hintHidePause_ = milliseconds; }
    int HintHidePause() const { return hintHidePause_; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void UseClassicLook();
    bool ShowHint(QWidget& control, const QPoint& globalPos);

    std::string title_;
    TForm* mainForm_ = nullptr;
    ExceptionHandler exceptionHandler_;
    int hintPause_ = -1;
    int hintHidePause_ = -1;
    bool terminated_ = false;
};

// The program's application object, or nullptr before it exists.
TApplication* Application();
