#pragma once
// Whether this test binary was built with the address sanitizer. Tests that play whole
// chapters run in the optimised build only: under the sanitizer they cost minutes and reach
// no code the step-by-step story tests do not.

namespace gb::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace gb::test
