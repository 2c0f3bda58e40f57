#pragma once
// Mathematical constants of the platform's math kernel.
inline constexpr double VYKPI = 3.14159265358979323846;
inline constexpr double VYKPIBY2 = VYKPI / 2.0;
// Factors from radians to degrees and back.
inline constexpr double VYKRadianToDegree = 180.0 / VYKPI;
inline constexpr double VYKDegreeToRadian = VYKPI / 180.0;
