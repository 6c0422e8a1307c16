#pragma once
// The class library's small style types that the controls' properties keep: text alignment,
// bevel cut and border style.

namespace velcor::platform {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle };

}  // namespace velcor::platform
