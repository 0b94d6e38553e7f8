// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the swing of leg a, without the window: the entry field of leg
// a is the only store of the animated value, read and written as text.
#pragma once

#include "triangle/numtext.h"

#include <string>
#include <string_view>

namespace rz {

// The swing's state, owned by the window whose timer runs it.
struct AnimationState {
    // The direction of the next step: true adds the step, false subtracts
    // it. False at start; changed only by the bound tests of a step, so a
    // new run goes on in the direction in which the last one stopped.
    bool growing = false;
};

// The field of leg a (Edit1), as the step sees it.
class AnimatedField {
public:
    virtual ~AnimatedField() = default;
    virtual std::string Text() const = 0;  // UTF-8
    virtual void SetText(std::string_view text) = 0;
};

// Everything of a timer tick before the recalculation:
//   x := the field's text as a number, stored as a double;
//   x := x + step or x - step (step: the extended value nearest 0.05, the sum
//        formed in extended precision and rounded to a double);
//   x not >= 0.5 turns `state`'s direction to growing, then x > 6 to shrinking;
//   the field gets FloatToStr(x).
// From 3 while shrinking the field shows 2.95, 2.9, ..., 0.5, 0.45 (turns),
// 0.5, ..., 6, 6.05 (turns), 6, ...; from 0.05 it shows 2.77487993520509E-18.
// A text that is not a number raises EConvertError (a number beyond the
// double range EOverflow) before anything changes. The caller then runs the
// recalculation, which reads the field again. The text is read and written in
// `format`, the caller's.
void AnimationStep(AnimatedField& edit1, AnimationState& state, const NumberFormat& format);

} // namespace rz
