#pragma once
// Small fixtures shared by the test programs.

#include <functional>
#include <initializer_list>
#include <string>

class QRect;
class QWidget;

namespace vxtest {

// A fresh, empty folder below the system's temporary folder, removed when the
// object goes out of scope. path() ends with "/".
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// The repository's root folder (for test data files).
std::string SourceDir();

// Renders a widget into a PNG below build/.../screens/ and returns its path,
// so a person can look at what a screen shows.
std::string RenderToPng(QWidget& widget, const std::string& name);
// Renders the part of the screen `area` (global coordinates) with the
// windows as they lie on it, the first behind the next, into a PNG there:
// a box over the desktop, a tool tip over a page.
std::string RenderScreenToPng(const QRect& area, std::initializer_list<QWidget*> windows,
                              const std::string& name);

// The tool tip showing now, or nothing.
QWidget* ShownToolTip();

// Processes the program's events until the condition holds or the time is
// up; answers whether it held. Tests of timers wait with it instead of for a
// fixed time, so a loaded machine makes them slower, not red: the default
// limit is far above what any condition takes to come true on a loaded
// machine and only ends a wait that would never end.
inline constexpr int GenerousWaitMs = 30000;
bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs = GenerousWaitMs);

void WriteTextFile(const std::string& path, const std::string& contents);
std::string ReadTextFile(const std::string& path);

} // namespace vxtest
