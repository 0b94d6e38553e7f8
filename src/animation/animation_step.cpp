// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_step.h"

#include "triangle/fpu.h"
#include "triangle/numtext.h"

namespace rz {

namespace {

// 0.05 as an extended number: 2^-68/5 above 0.05. The double nearest 0.05
// would step 0.05 down to exactly 0 instead of a tiny positive leg.
constexpr Extended kStep = ExtendedScaled(0xCCCCCCCCCCCCCCCDULL, -68);  // 0xC.CCCCCCCCCCCCCCDp-8
#if !RZ_SOFT_EXTENDED
static_assert(kStep == 0.05L);
#endif

} // namespace

void AnimationStep(AnimatedField& edit1, AnimationState& state, const NumberFormat& format)
{
    const Extended read = StrToFloat(edit1.Text(), format);
    fpu::Clear();
    double x = fpu::Store(read);

    fpu::Clear();
    const Extended stepped = state.growing ? x + kStep : x - kStep;
    x = fpu::Store(stepped);

    // Both tests see the new x; the one against 0.5 comes first.
    if (!(x >= 0.5))
        state.growing = true;
    if (x > 6.0)
        state.growing = false;

    edit1.SetText(FloatToStr(x, format));
}

} // namespace rz
