#pragma once

// OSTREL_TEST_SANITIZED is defined in builds with the address sanitizer, where
// tests run their large cases smaller.
#if defined(__SANITIZE_ADDRESS__)
#define OSTREL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTREL_TEST_SANITIZED 1
#endif
#endif
