#pragma once
// Helpers for operation tables whose rows gain a leading argument: the object on whose behalf
// a call is made.
//
//   HUX_WITH_SELF(Type self, (int a, int b))  gives  (Type self, int a, int b)
//   HUX_WITH_SELF(Type self, ())              gives  (Type self)
#define HUX_UNPAREN(...) __VA_ARGS__
#define HUX_WITH_SELF(Self, List) HUX_WITH_SELF_EXPANDED(Self, HUX_UNPAREN List)
#define HUX_WITH_SELF_EXPANDED(Self, ...) HUX_WITH_SELF_JOINED(Self, __VA_ARGS__)
#define HUX_WITH_SELF_JOINED(Self, ...) (Self __VA_OPT__(, ) __VA_ARGS__)
