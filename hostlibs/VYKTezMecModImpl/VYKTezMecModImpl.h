#pragma once
// The stand-in run-time implementation library of the shape-feature and spec-object
// behaviour. Every create function is journaled with its own name; it answers the kind's
// object (one per call), unless a test control says otherwise. The objects implement both
// delegation interfaces and journal every call: "VYKITezShapeFeature::<operation>" or
// "VYKITezSpecObject::Update", with the object in front as target ("<name>" of a feature,
// "<class> of <name>" of an extension), then the kind, the row of the operation table (0 for
// the update) and the arguments: a text as it is, a number, a smart pointer as the name of the
// feature behind it ("(null)" when empty), a list or a text reference as "@<address>".
//
// Results, recognisable per row n: integral results 1000 + n; texts "row <n>"; a plane with its
// origin at (n, 0, 0); a list pointer the library's own list of the row; smart pointers and
// value lists the feature in front. The update answers 2000.

// Test controls (reached through VYKGetFunctionAddress): the create function of that name
// answers null (mode 1) or raises a VYKInternalError "VYKTezMecModImplCreate" (mode 2); mode
// 0 restores it.
extern "C" void VYKTezMecModImplControl(const char* createFunction, int mode);
