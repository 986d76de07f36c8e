/*
 * Helpers for temporary folders, text files, widget pictures and waiting on the Qt event loop.
 * Pictures go to a "screens" folder under the current directory, made on demand.
 */
#include "test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vxtest {

TempDir::TempDir()
{
    // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vxtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern + "/";
}

TempDir::~TempDir()
{
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string SourceDir()
{
    const char* dir = std::getenv("VX_SOURCE_DIR");
    return dir ? std::string(dir) : std::string(VX_SOURCE_DIR_DEFAULT);
}

std::string RenderToPng(QWidget& widget, const std::string& name)
{
    QDir().mkpath("screens");
    std::string path = "screens/" + name + ".png";
    widget.grab().save(QString::fromStdString(path));
    return path;
}

std::string RenderScreenToPng(const QRect& area, std::initializer_list<QWidget*> windows,
                              const std::string& name)
{
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    // Later windows are painted over earlier ones, so list them bottom to top. With an area
    // starting at (100, 50), a window at (140, 80) is drawn at (40, 30).
    for (QWidget* window : windows)
        painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - area.topLeft(), window->grab());
    painter.end();
    QDir().mkpath("screens");
    std::string path = "screens/" + name + ".png";
    screen.save(QString::fromStdString(path));
    return path;
}

QWidget* ShownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            return window;
    return nullptr;
}

void WriteTextFile(const std::string& path, const std::string& contents)
{
    // Binary mode keeps line endings exactly as given.
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0, and it gets a last test after the final round of events.
bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace vxtest
