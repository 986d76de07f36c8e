// The layers of the program's windows while a modal window shows: the modal
// window stays on top, and a tool window that otherwise stays on top (as the
// tutor does) leaves the top layer to it, so that the window system raising
// the tool on the player's click (which it does whatever the modal window
// lets through) never puts it over the window the player must answer.
// Afterwards the tool stays on top again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/form.h"
#include "platform/services.h"
#include "platform/window_stack.h"

namespace {

// Whether the window stays on top as the program holds it and as it tells
// the window system.
std::pair<bool, bool> OnTop(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return {window.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
            handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint)};
}

constexpr std::pair<bool, bool> Yes{true, true};
constexpr std::pair<bool, bool> No{false, false};

// Runs the action with the next modal window once its loop runs, then
// closes that window as its close box does.
void AtNextModal(std::function<void(QWidget& box)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        action(*box);
        box->close();
    });
}

// What the player meets while the box is up.
struct WhileUp {
    std::pair<bool, bool> box;
    std::pair<bool, bool> tool;
    // The box is in front where the tool covers it, the tool raised last.
    std::optional<bool> boxInFront;
};

class ModalLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool.SetBorderStyle(TBorderStyle::bsDialog);
        tool.SetFormStyle(TFormStyle::fsStayOnTop);
        tool.setGeometry(100, 100, 300, 200);
        box.setGeometry(150, 150, 200, 100);
        inner.setGeometry(160, 160, 180, 80);
    }
    void TearDown() override { tool.Hide(); }

    // Looks at the box: the tool, if not yet shown, shows now, as the tutor
    // shows its next instruction; the window system raises the tool, as it
    // does when the player clicks it.
    WhileUp Look(QWidget& shown, bool toolShownFirst)
    {
        if (!toolShownFirst)
            tool.Show();
        WhileUp seen{OnTop(shown), OnTop(tool), std::nullopt};
        if (auto* form = qobject_cast<TForm*>(&shown)) {
            WindowStack::Raise(tool);
            seen.boxInFront = WindowStack::FormAt(form->frameGeometry().center()) == form;
        }
        return seen;
    }

    TForm tool{"Form_tool", "Tool"};
    TForm box{"Form_box", "Box"};
    TForm inner{"Form_inner", "Inner"};
};

TEST_F(ModalLayer, AToolWindowLeavesTheTopLayerWhileAModalWindowShows)
{
    struct Case {
        const char* name;
        bool toolShownFirst;
        // Opens the modal windows; `look` runs with the innermost.
        std::function<void(const std::function<void(QWidget&)>& look)> open;
        bool formBox; // the innermost is a form, which the stacking knows
    };
    const Case cases[] = {
        {"a form shown modally over the tool", true,
         [this](const auto& look) {
             AtNextModal(look);
             box.ShowModal();
         },
         true},
        {"the tool shown while a form is modal", false,
         [this](const auto& look) {
             AtNextModal(look);
             box.ShowModal();
         },
         true},
        {"a message box", true,
         [](const auto& look) {
             AtNextModal(look);
             MessageBox("Sure", "Are you sure?", true);
         },
         false},
        {"a form shown modally from a modal form", true,
         [this](const auto& look) {
             AtNextModal([this, look](QWidget&) {
                 AtNextModal(look);
                 inner.ShowModal();
                 // Back in the outer form, which is still answered first.
                 EXPECT_EQ(OnTop(tool), No);
             });
             box.ShowModal();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.toolShownFirst)
            tool.Show();
        std::optional<WhileUp> seen;
        c.open([&](QWidget& shown) { seen = Look(shown, c.toolShownFirst); });
        ASSERT_TRUE(seen.has_value()) << "no modal window showed";
        EXPECT_EQ(seen->box, Yes);
        EXPECT_EQ(seen->tool, No);
        if (c.formBox) {
            EXPECT_EQ(seen->boxInFront, true);
        }
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(OnTop(tool), Yes) << "the tool stays on top again";
        EXPECT_EQ(OnTop(box), No) << "a box that does not stay on top of itself leaves the layer";
        tool.Hide();
    }
}

} // namespace
