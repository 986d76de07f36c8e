// The calculator's arithmetic and state machine, fed key by key.
#include <gtest/gtest.h>

#include <string>

#include "kxcontrols/kx_calculator_engine.h"

namespace {

// An engine that counts its beeps and results.
struct Calc {
    TCalculatorEngine engine;
    int beeps = 0;
    int results = 0;
    int errors = 0;
    int displayChanges = 0;
    Calc()
    {
        // The callbacks capture this, so a Calc must stay where it was built: a copy's engine
        // would go on counting in the original object.
        engine.OnBeep = [this] { ++beeps; };
        engine.OnResult = [this] { ++results; };
        engine.OnError = [this] { ++errors; };
        engine.OnDisplayChange = [this] { ++displayChanges; };
    }
    // Returns the object itself so that a test can feed keys to a temporary and read a counter in
    // one expression.
    Calc& Keys(const std::string& keys)
    {
        for (char key : keys)
            engine.CalcKey(key);
        return *this;
    }
};

TEST(KxCalculatorEngine, KeySequencesGiveTheirDisplays)
{
    struct Case {
        const char* keys;
        const char* display;
        TCalcState status;
    };
    // Operators work strictly left to right, so 2+3*4 is (2+3)*4 = 20. After + or - a percentage
    // is taken of the left operand: 200+10% adds 20. After * or / it is a plain fraction: 50/10%
    // is 50/0.1 = 500. The root of 2 fits 15 significant digits, 1.41421356237310, with the
    // trailing zero dropped. The status tells a number still being typed from a finished one,
    // which is why a digit after = starts afresh in "3=4".
    const Case cases[] = {
        {"12+3=", "15", stResult},
        {"7-2=", "5", stResult},
        {"0-5=", "-5", stResult},
        {"6/4=", "1.5", stResult},
        {"2*3*4=", "24", stResult},
        {"2+3*4=", "20", stResult},
        {"2+3=+4=", "9", stResult},
        {"12+3\r", "15", stResult},
        {"5+=", "5", stResult},
        {"9-", "9", stResult},
        {"200+10%", "220", stResult},
        {"200-10%", "180", stResult},
        {"50*10%", "5", stResult},
        {"50/10%", "500", stResult},
        {"1/0=", "Error", stError},
        {"1/0=5+_Q", "Error", stError},
        {"1/0=\x1b", "Error", stError},
        {"1/0=C", "0", stResult},
        {"1/0=c7", "7", stEntering},
        {"2Q", "1.4142135623731", stResult},
        {"2q", "1.4142135623731", stResult},
        {"9_Q", "Error", stError},
        {"4R", "0.25", stResult},
        {"0R", "Error", stError},
        {"4_", "-4", stEntering},
        {"5_\b", "0", stEntering},
        {"123\b", "12", stEntering},
        {"5\b", "0", stEntering},
        {"1.5.2", "1.52", stEntering},
        {".5", "0.5", stEntering},
        {",5", "0.5", stEntering},
        {"12+C3=", "3", stResult},
        {"12\x1b", "0", stResult},
        {"007", "7", stEntering},
        {"3=4", "4", stEntering},
    };
    for (const Case& c : cases) {
        // Each case gets a new engine, because an error or a pending operator from one sequence
        // would change the next.
        Calc calc;
        calc.Keys(c.keys);
        EXPECT_EQ(calc.engine.DisplayString(), c.display) << c.keys;
        EXPECT_EQ(calc.engine.Status(), c.status) << c.keys;
    }
}

TEST(KxCalculatorEngine, DisplayHoldsPrecisionDigitsAndBeepsBeyond)
{
    Calc calc;
    calc.Keys("123456789012345");
    EXPECT_EQ(calc.beeps, 0);
    // The sixteenth digit is refused: it beeps and leaves the fifteen already shown as they were.
    calc.Keys("6");
    EXPECT_EQ(calc.beeps, 1);
    EXPECT_EQ(calc.engine.DisplayString(), "123456789012345");
    // A minus sign does not take a digit's place.
    Calc negative;
    // The sign is switched after fourteen digits, so the last digit arrives when the text is
    // already fifteen characters long and must still be accepted.
    negative.Keys("12345678901234_5");
    EXPECT_EQ(negative.engine.DisplayString(), "-123456789012345");
    EXPECT_EQ(negative.beeps, 0);
    // Without beeping when switched off.
    Calc quiet;
    quiet.engine.BeepOnError = false;
    quiet.Keys("1234567890123456");
    EXPECT_EQ(quiet.beeps, 0);
}

TEST(KxCalculatorEngine, ErrorsBeepAndFireOnce)
{
    Calc calc;
    calc.Keys("1/0=");
    EXPECT_EQ(calc.errors, 1);
    EXPECT_EQ(calc.beeps, 1);
    // In the error state the numeric value reads as 0, although the text is "Error".
    EXPECT_EQ(calc.engine.GetDisplay(), 0);
    calc.Keys("5=");
    EXPECT_EQ(calc.errors, 1) << "keys are ignored in the error state";
    // OK in the error state adds a beep of its own to the one from the division, hence two.
    calc.engine.Ok();
    EXPECT_EQ(calc.beeps, 2) << "OK only beeps in the error state";
}

TEST(KxCalculatorEngine, ResultFiresForEqualsEnterAndPercentOnly)
{
    struct Case {
        const char* keys;
        int results;
    };
    // Chained operators compute intermediate values too, as in "1+2-3*", but these do not count as
    // results.
    const Case cases[] = {{"1+2", 0}, {"1+2=", 1}, {"1+2\r", 1}, {"1+2%", 1}, {"1+2-3*", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Calc().Keys(c.keys).results, c.results) << c.keys;
}

TEST(KxCalculatorEngine, DisplayChangeOnlyForNewComputedTexts)
{
    Calc calc;
    calc.Keys("12");
    EXPECT_EQ(calc.displayChanges, 0) << "typing is not a computed value";
    // The + leaves the text at "12" and the 3 is typed, so the one change comes from = putting up
    // "15".
    calc.Keys("+3=");
    EXPECT_EQ(calc.displayChanges, 1);
    calc.engine.SetDisplay(15);
    EXPECT_EQ(calc.displayChanges, 1) << "the same text is no change";
}

TEST(KxCalculatorEngine, MemoryKeys)
{
    Calc calc;
    int memoryChanges = 0;
    calc.engine.OnMemoryChange = [&] { ++memoryChanges; };
    calc.Keys("7");
    // Storing also ends the entry. The 5 typed next therefore starts a new number instead of
    // making 75, and adding it gives 7 + 5 = 12.
    calc.engine.MemoryStore();
    EXPECT_EQ(calc.engine.Memory(), 7);
    EXPECT_EQ(calc.engine.Status(), stResult);
    calc.Keys("5");
    calc.engine.MemoryAdd();
    EXPECT_EQ(calc.engine.Memory(), 12);
    calc.Keys("C");
    // The display was cleared first, so the 12 can only have come from the memory.
    calc.engine.MemoryRecall();
    EXPECT_EQ(calc.engine.DisplayString(), "12");
    EXPECT_EQ(calc.engine.Status(), stEntering);
    calc.Keys("+1=");
    EXPECT_EQ(calc.engine.DisplayString(), "13");
    calc.engine.MemoryClear();
    EXPECT_EQ(calc.engine.Memory(), 0);
    // Store, add and clear were announced once each; the recall was not, since it leaves the
    // memory as it is.
    EXPECT_EQ(memoryChanges, 3);
    // No memory key acts in the error state.
    calc.engine.MemoryStore();
    // The memory now holds the 13 from the display, a value other than zero, so that an add, store
    // or recall taking effect during the error would show.
    calc.Keys("1/0=");
    calc.engine.MemoryAdd();
    calc.engine.MemoryStore();
    calc.engine.MemoryRecall();
    EXPECT_EQ(calc.engine.Memory(), 13);
    EXPECT_EQ(calc.engine.DisplayString(), "Error");
}

TEST(KxCalculatorEngine, OkConfirmsAndCancelReports)
{
    Calc calc;
    int oks = 0;
    int cancels = 0;
    calc.engine.OnOk = [&] { ++oks; };
    calc.engine.OnCancel = [&] { ++cancels; };
    // The trailing zero is typed on purpose: OK replaces the typed text with the plain form of the
    // number.
    calc.Keys("2.50");
    calc.engine.Ok();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(calc.engine.DisplayString(), "2.5");
    calc.engine.Cancel();
    EXPECT_EQ(cancels, 1);
}

TEST(KxCalculatorEngine, PasteDropsTheCurrencySymbolAndCopyHandsOutTheDisplay)
{
    struct Case {
        const char* clipboard;
        const char* display;
    };
    const Case cases[] = {{"12.50 $", "12.5"}, {"$3", "3"}, {"abc", "0"}, {" -4 ", "-4"}};
    for (const Case& c : cases) {
        Calc calc;
        // A number is already on the display, so the cases also show that pasting replaces it:
        // "$3" gives 3 and not 93, and text without a number gives 0.
        calc.Keys("9");
        calc.engine.OnPaste = [&] { return std::optional<std::string>(c.clipboard); };
        // Character 0x16 is what Ctrl+V sends, and 0x03 further down is Ctrl+C.
        calc.Keys("\x16");
        EXPECT_EQ(calc.engine.DisplayString(), c.display) << c.clipboard;
    }
    Calc calc;
    std::string copied;
    calc.engine.OnCopy = [&](const std::string& text) { copied = text; };
    calc.Keys("42\x03");
    EXPECT_EQ(copied, "42");
}

TEST(KxCalculatorEngine, CalcKeyEventMayChangeOrDropKeys)
{
    Calc calc;
    // The handler receives the key by reference, and setting it to 0 drops it. From "99+2" the
    // engine sees 1, 1 and 2; had the plus passed, the display would end at 2.
    calc.engine.OnCalcKey = [](char& key) {
        if (key == '9')
            key = '1';
        else if (key == '+')
            key = 0;
    };
    calc.Keys("99+2");
    EXPECT_EQ(calc.engine.DisplayString(), "112");
}

} // namespace
