// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers of the error family: the memory of a repeating failure, the
// checked number texts and the end of a failed start.
#include "errors/charconv.h"
#include "errors/errors.h"
#include "errors/repeated_failure.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace rz {
namespace {

// One event after the other: a failure's text, or nullopt for a success, and
// whether that failure is to be reported.
struct Outcome {
    std::optional<std::string> failure;
    bool reported;
};

// The name becomes the last part of the test's name in googletest, so it must be unique in the
// list and hold only letters, digits or underscores.
struct RepeatCase {
    const char* name;
    std::vector<Outcome> events;
};

class RepeatedFailureTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedFailureTest, ReportsTheFirstAChangedOneAndTheFirstAfterASuccess)
{
    // One memory lives through the whole sequence, so each expectation depends on the events
    // before it.
    RepeatedFailure memory;
    int i = 0;
    for (const Outcome& e : GetParam().events) {
        if (e.failure) {
            // In ChangedText the third event repeats the first text and is still reported, because
            // a different failure came between: the text counts against the latest failure, not
            // against all earlier ones. Failing() stays true even when a repeat goes unreported.
            EXPECT_EQ(memory.Failed(*e.failure), e.reported) << "event " << i;
            EXPECT_TRUE(memory.Failing());
        } else {
            memory.Succeeded();
            EXPECT_FALSE(memory.Failing());
        }
        ++i;
    }
}

const std::string kX = "'x' ist kein gültiger Gleitkommawert";
const std::string kOverflow = "Gleitkommaüberlauf";

// WholeText passes the length 3 because a std::string built from the bare literal would end at the
// NUL and make both texts "a". EmptyText shows that an empty message is still a failure: reported
// once, then silent.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RepeatedFailureTest,
    ::testing::Values(
        RepeatCase{"SameTextTwice", {{kX, true}, {kX, false}, {kX, false}}},
        RepeatCase{"ChangedText", {{kX, true}, {kOverflow, true}, {kX, true}}},
        RepeatCase{"AfterASuccess", {{kX, true}, {std::nullopt, false}, {kX, true}}},
        RepeatCase{"SuccessFirst", {{std::nullopt, false}, {kOverflow, true}}},
        // Texts differing only after a NUL are different failures.
        RepeatCase{"WholeText", {{std::string("a\0b", 3), true}, {std::string("a\0c", 3), true}}},
        RepeatCase{"EmptyText", {{std::string(), true}, {std::string(), false}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CheckedNumberTexts, WriteIntoTheirBufferOrFailAsTheProgramsFault)
{
    // INT_MIN takes 11 characters with its sign, so 12 hold any 32-bit int.
    char digits[12];
    EXPECT_EQ(ToChars(digits, 42), "42");
    EXPECT_EQ(ToChars(digits, INT_MIN), "-2147483648");
    // "999" fills the buffer to its last character, so the text needs no room for a terminating
    // NUL; 1000 needs a fourth character and must throw.
    char small[3];
    EXPECT_EQ(ToChars(small, 999), "999");
    EXPECT_THROW(ToChars(small, 1000), EInternalError);
}

TEST(CheckedNumberTexts, WriteFloatingPointRecords)
{
#if defined(__cpp_lib_to_chars)
    char record[32];
    EXPECT_EQ(ToChars(record, 1.5, std::chars_format::scientific, 3), "1.500e+00");
#else
    GTEST_SKIP() << "this C++ library has no std::to_chars for floating point (the core does not use it here)";
#endif
}

TEST(CheckedNumberTexts, ReadOnlyAWholeNumberOfTheRange)
{
    // 7 is a marker that no text here stands for: a refused text must leave it as it was, and it
    // is set again before each try.
    long v = 7;
    EXPECT_TRUE(FromChars("672", v));
    EXPECT_EQ(v, 672);
    // The long row of nines is a well-formed number beyond even a 64-bit long, so range errors are
    // refused like stray characters.
    for (const char* bad : {"", "12x", "x12", " 1", "99999999999999999999", "-"}) {
        v = 7;
        EXPECT_FALSE(FromChars(bad, v)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
    int hex = 0;
    EXPECT_TRUE(FromChars("ff", hex, 16));
    EXPECT_EQ(hex, 255);
}

TEST(StartupFailure, OneLineWithTheMessageAndExitCodeOne)
{
    // ReportStartupFailure gets no argument and is called inside the handler, where the exception
    // is still the current one. The capture starts before the throw and is fetched after the
    // report, so it holds just that output.
    const auto report = [](auto thrower) {
        ::testing::internal::CaptureStderr();
        int code = 0;
        try {
            thrower();
        } catch (...) {
            code = ReportStartupFailure();
        }
        return std::make_pair(code, ::testing::internal::GetCapturedStderr());
    };
    EXPECT_EQ(report([] { throw EResNotFound("texttable"); }),
              std::make_pair(1, std::string("rechtwinkliges-zuvazaz: cannot start: Ressource texttable "
                                            "nicht gefunden\n")));
    // The line break inside the message comes out as a space, which keeps the report on one line.
    EXPECT_EQ(report([] { throw Exception("zwei\nZeilen"); }),
              std::make_pair(1, std::string("rechtwinkliges-zuvazaz: cannot start: zwei Zeilen\n")));
    EXPECT_EQ(report([] { throw std::bad_alloc(); }),
              std::make_pair(1, std::string("rechtwinkliges-zuvazaz: cannot start: Zu wenig Arbeitsspeicher\n")));
    EXPECT_EQ(report([] { throw 3; }),
              std::make_pair(1, std::string("rechtwinkliges-zuvazaz: cannot start: unknown error\n")));
}

#if GTEST_HAS_DEATH_TEST
TEST(StartupFailureDeathTest, EndAtStartupExitsWithOneAfterItsLine)
{
    // The statement runs in a child process, since it ends the process. The anchored pattern
    // covers the child's whole stderr, so further output would fail the test.
    EXPECT_EXIT(EndAtStartup("cannot open the display :9"), ::testing::ExitedWithCode(1),
                "^rechtwinkliges-zuvazaz: cannot open the display :9\n$");
}
#endif

TEST(ErrorTexts, OutOfMemoryAndTheResourceError)
{
    EXPECT_EQ(EOutOfMemory().Message(), "Zu wenig Arbeitsspeicher");
    EXPECT_EQ(EResNotFound("kovrex7t").Message(), "Ressource kovrex7t nicht gefunden");
}

} // namespace
} // namespace rz
