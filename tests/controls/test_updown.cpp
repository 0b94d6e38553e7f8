// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control bound to its text field.
#include "platform/controls/tedit.h"
#include "platform/controls/tupdown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace rz {
namespace {

// Drives an up-down control tied to a text field through clicks, keys, typed text and direct
// steps, and compares three things: the position, the field's text and the log of texts seen by
// the field's OnChange. The fixture builds a new window for each test, with range 5 to 100 and
// position 40. Position and text may disagree, since text that is no valid position stays in the
// field while the last valid position stands.
class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        edit_ = new TEdit(window_.get());
        edit_->SetText("40");
        edit_->setGeometry(96, 284, 49, 22);
        upDown_ = new TUpDown(window_.get());
        upDown_->setGeometry(145, 284, 16, 22);
        upDown_->SetMin(5);
        upDown_->SetMax(100);
        upDown_->SetPosition(40);
        upDown_->SetAssociate(edit_);
        // Attached after the text, position and association are set, so the log is still empty
        // when a test begins; the arrow test compares the whole log without clearing it.
        edit_->OnChange = [this] { changes_.push_back(edit_->Text()); };
        window_->show();
    }

    // Parent of both controls below, so it deletes them and the raw pointers need no cleanup.
    std::unique_ptr<QWidget> window_;
    TEdit* edit_ = nullptr;
    TUpDown* upDown_ = nullptr;
    std::vector<QString> changes_;
};

TEST_F(UpDownTest, ArrowsStepByOneAndWriteEveryChangeIntoTheField)
{
    QTest::mouseClick(upDown_->UpButton(), Qt::LeftButton);
    EXPECT_EQ(upDown_->Position(), 41);
    EXPECT_EQ(edit_->Text(), "41");
    QTest::mouseClick(upDown_->DownButton(), Qt::LeftButton);
    QTest::mouseClick(upDown_->DownButton(), Qt::LeftButton);
    EXPECT_EQ(upDown_->Position(), 39);
    const std::vector<QString> expected = {"41", "40", "39"};
    EXPECT_EQ(changes_, expected);
}

TEST_F(UpDownTest, StopsAtBothEndsWithoutWrapping)
{
    upDown_->SetPosition(99);
    // Drops whatever the jump to 99 reported. From there only the first step changes anything, 99
    // to 100.
    changes_.clear();
    upDown_->Step(1);
    upDown_->Step(1);  // beyond the end: no change, no text written
    QTest::mouseClick(upDown_->UpButton(), Qt::LeftButton);
    EXPECT_EQ(upDown_->Position(), 100);
    EXPECT_EQ(changes_, std::vector<QString>{"100"});

    upDown_->SetPosition(6);
    changes_.clear();
    upDown_->Step(-1);
    upDown_->Step(-1);
    QTest::mouseClick(upDown_->DownButton(), Qt::LeftButton);
    EXPECT_EQ(upDown_->Position(), 5);
    EXPECT_EQ(changes_, std::vector<QString>{"5"});
}

TEST_F(UpDownTest, UpAndDownKeysStepWhileTheFieldHasFocus)
{
    // The keys go to the field and not to the control, which must react to them through the
    // association: 40, 42, then 41.
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_Up);
    QTest::keyClick(edit_, Qt::Key_Up);
    EXPECT_EQ(upDown_->Position(), 42);
    QTest::keyClick(edit_, Qt::Key_Down);
    EXPECT_EQ(edit_->Text(), "41");
}

TEST_F(UpDownTest, TypedWholeNumberInRangeBecomesThePosition)
{
    struct Row {
        const char* typed;
        int position;
    };
    // Starting from 40 each time.
    const Row rows[] = {
        {"7", 7},    {"5", 5},     {"100", 100}, {"+60", 60},
        {"4", 40},   {"101", 40},  {"-7", 40},   {"12.5", 40},
        {"abc", 40}, {"", 40},     {" 50", 40},  {"99999999999", 40},
    };
    for (const Row& row : rows) {
        upDown_->SetPosition(40);
        edit_->SetText(row.typed);
        EXPECT_EQ(upDown_->Position(), row.position) << row.typed;
        // Position() must read the text without writing it back in its own form: "+60" gives 60
        // but stays "+60".
        EXPECT_EQ(edit_->Text(), row.typed) << "reading the position rewrote the field";
    }
}

TEST_F(UpDownTest, StepsFromATypedNumberAndOverInvalidText)
{
    edit_->SetText("70");
    upDown_->Step(1);
    EXPECT_EQ(edit_->Text(), "71");
    // "x" holds no number, so the step counts from the last valid position: 71 - 1 = 70.
    edit_->SetText("x");
    upDown_->Step(-1);
    EXPECT_EQ(edit_->Text(), "70");
}

TEST_F(UpDownTest, PositionIsSeenInsideTheFieldsOwnChangeEvent)
{
    std::vector<int> seen;
    // Replaces the fixture's handler, so this test leaves changes_ alone.
    edit_->OnChange = [&] { seen.push_back(upDown_->Position()); };
    edit_->selectAll();
    QTest::keyClick(edit_, Qt::Key_Backspace);  // "" : keeps 40
    QTest::keyClicks(edit_, "25");              // "2" is below 5: keeps 40; "25" -> 25
    EXPECT_EQ(seen, (std::vector<int>{40, 40, 25}));
}

} // namespace
} // namespace rz
