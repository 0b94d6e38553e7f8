// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the window's fields and value labels: keeps the texts and
// logs every write in order, so tests can see what changed and when.
#pragma once

#include "engine/value_rows.h"
#include "triangle/triangle_values.h"

#include <array>
#include <string>
#include <vector>

namespace rz::test {

class FakeFields : public TriangleFields {
public:
    FakeFields(std::string a, std::string b, std::int16_t scale = 40)
        : legs_{std::move(a), std::move(b)}, scale_(scale)
    {
        captions_.fill("...");  // the labels' texts at window creation
    }

    std::int16_t ScalePosition() const override { return scale_; }
    std::string LegText(Leg leg) const override { return legs_[Index(leg)]; }
    void SetLegText(Leg leg, std::string_view text) override
    {
        legs_[Index(leg)] = std::string(text);
        log.push_back(std::string(leg == Leg::A ? "Edit1" : "Edit2") + "=" + std::string(text));
    }
    void SetValueCaption(Value value, std::string_view text) override
    {
        captions_[Index(value)] = std::string(text);
        log.push_back(std::string(kValueRows[IndexOf(value)].valueLabel) + "=" + std::string(text));
    }

    const std::string& Edit(Leg leg) const { return legs_[Index(leg)]; }
    void SetEdit(Leg leg, std::string text) { legs_[Index(leg)] = std::move(text); }
    const std::string& Caption(Value value) const { return captions_[Index(value)]; }
    // The captions of the value labels in the order of their Value.
    const std::array<std::string, kValueCount>& Captions() const { return captions_; }

    // Every write, in order: "Edit1=3", "Label10=5", ...
    std::vector<std::string> log;

private:
    template <class E>
    static std::size_t Index(E e) { return static_cast<std::size_t>(e); }

    std::array<std::string, 2> legs_;
    std::array<std::string, kValueCount> captions_;
    std::int16_t scale_;
};

} // namespace rz::test
