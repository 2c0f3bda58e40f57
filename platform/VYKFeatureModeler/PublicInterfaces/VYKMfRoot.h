#pragma once
// The name of the feature modeler's root class of features: the implementation of every
// feature of the catalogs is a kind of it (IsAKindOf), except features of the late types the
// test support marks outside it.
inline constexpr const char* MfRoot = "SpecObject";
