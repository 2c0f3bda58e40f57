// A run-time library looked up by name, for the platform's own look-up tests.
extern "C" __attribute__((visibility("default"))) int VYKTestRuntimeAnswer() { return 42; }
