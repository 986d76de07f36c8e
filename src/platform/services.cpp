#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "platform/application.h"
#include "platform/text_codec.h"

namespace {
MessageBoxHook messageBoxHook;
ShellOpenHook shellOpenHook;

QString TitleOrApplication(const std::string& title)
{
    if (!title.empty())
        return ToQt(title);
    return Application() ? ToQt(Application()->Title()) : QString();
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook = std::move(hook);
}

void SetShellOpenHook(ShellOpenHook hook)
{
    shellOpenHook = std::move(hook);
}

void ProcessMessagesFor(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(milliseconds - elapsed.elapsed()), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::processEvents();
}

uint32_t GetTickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MessageBeep()
{
    QApplication::beep();
}

void ShowMessage(const std::string& text)
{
    MessageBox("", text, false);
}

bool MessageBox(const std::string& title, const std::string& text, bool askYesNo)
{
    if (messageBoxHook)
        return messageBoxHook(askYesNo ? "question" : "message", title, text);
    if (askYesNo)
        return QMessageBox::question(nullptr, TitleOrApplication(title), ToQt(text)) ==
               QMessageBox::Yes;
    QMessageBox::information(nullptr, TitleOrApplication(title), ToQt(text));
    return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText)
{
    if (messageBoxHook) {
        messageBoxHook("input", caption, prompt);
        return defaultText;
    }
    bool ok = false;
    QString text = QInputDialog::getText(nullptr, ToQt(caption), ToQt(prompt), QLineEdit::Normal,
                                         ToQt(defaultText), &ok);
    return ok ? FromQt(text) : defaultText;
}

bool ShellOpen(const std::string& address)
{
    if (shellOpenHook)
        return shellOpenHook(address);
    return QDesktopServices::openUrl(QUrl(ToQt(address)));
}
