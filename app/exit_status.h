#pragma once
// The exit statuses of the command line.

namespace gb::app {

inline constexpr int kExitOk = 0;
// An expectation did not hold (an absent key, a failed script check).
inline constexpr int kExitFailed = 1;
// A usage, script or input error, told in one line on standard error.
inline constexpr int kExitUsage = 2;

}  // namespace gb::app
