// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the window's components by name, ignoring case, with a kind check.
#include "platform/controls/component_owner.h"
#include "platform/controls/tbutton.h"
#include "platform/controls/tlabel.h"
#include "platform/controls/tpanel.h"
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace rz {
namespace {

// Checks the lookup of components by name in two layers: first the bare name comparison over a
// table of pairs, then an owner filled with four controls. The fixture gives each control its Qt
// object name and inserts it, and the tests look the controls up in other letter cases, by kind,
// and under names or kinds that have to fail. FindComponent answers nullptr for an unknown name
// and FindComponentAs for a wrong kind, while ComponentAs throws in both cases.
TEST(SameNameIgnoringCase, ComparesAsciiLettersOnlyWithoutCase)
{
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    const Row rows[] = {
        {"Panel2", "panel2", true},
        {"LABEL10", "label10", true},
        {"Label1", "Label10", false},   // a prefix is not the name
        {"Label10", "Label1", false},
        {"Edit3", "Edit 3", false},
        {"", "", true},
        {"Ma\xc3\x9f", "MA\xc3\x9f", true},   // bytes above ASCII compare exactly
        {"\xc3\x84", "\xc3\xa4", false},        // no Unicode case folding
    };
    for (const Row& row : rows)
        EXPECT_EQ(SameNameIgnoringCase(row.a, row.b), row.same) << row.a << " / " << row.b;
}

class OwnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent_ = std::make_unique<QWidget>();
        auto add = [&](QObject* c, const char* name) {
            c->setObjectName(QString::fromLatin1(name));
            owner_.InsertComponent(c);
        };
        add(panel_ = new TPanel(parent_.get()), "Panel2");
        add(button_ = new TButton(parent_.get()), "Button1");
        add(label_ = new TLabel(parent_.get()), "Label0");
        add(label10_ = new TLabel(parent_.get()), "Label10");
    }

    // Declared before owner_ and so destroyed after it: the controls created under this parent
    // still exist while the owner goes.
    std::unique_ptr<QWidget> parent_;
    TComponentOwner owner_;
    TPanel* panel_ = nullptr;
    TButton* button_ = nullptr;
    TLabel* label_ = nullptr;
    TLabel* label10_ = nullptr;
};

TEST_F(OwnerTest, FindsNamesBuiltInLowerCase)
{
    EXPECT_EQ(owner_.FindComponent("panel2"), panel_);
    EXPECT_EQ(owner_.FindComponent("BUTTON1"), button_);
    EXPECT_EQ(owner_.FindComponent("label0"), label_);
    EXPECT_EQ(owner_.FindComponent("label10"), label10_);
    // "label1" is a prefix of Label10 and differs from Label0 in its last digit, so a lookup by
    // prefix would wrongly find label10_ here.
    EXPECT_EQ(owner_.FindComponent("label1"), nullptr);
    EXPECT_EQ(owner_.Components().size(), 4u);
}

TEST_F(OwnerTest, KindCheckRefusesAnotherKind)
{
    EXPECT_EQ(owner_.FindComponentAs<TPanel>("PANEL2"), panel_);
    EXPECT_EQ(owner_.FindComponentAs<TButton>("panel2"), nullptr);
    EXPECT_EQ(&owner_.ComponentAs<TLabel>("label0"), label_);
    // Every component is a captioned control here.
    EXPECT_EQ(owner_.FindComponentAs<TCaptionedControl>("button1"),
              static_cast<TCaptionedControl*>(button_));
}

TEST_F(OwnerTest, ComponentAsThrowsForMissingOrWrongKind)
{
    try {
        owner_.ComponentAs<TPanel>("panel9");
        FAIL() << "no error for a missing component";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Komponente 'panel9' nicht gefunden");
    }
    try {
        // Button1 exists, so the name is found and the kind check is what fails; hence the cast
        // message and not the one for a missing component.
        owner_.ComponentAs<TPanel>("button1");
        FAIL() << "no error for a component of another kind";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Ungültige Typumwandlung");
    }
}

} // namespace
} // namespace rz
