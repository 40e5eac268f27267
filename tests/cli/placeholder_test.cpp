/*
 * Passes unconditionally, so it only shows that the test program builds and links.
 */
#include <gtest/gtest.h>
TEST(ZalenFit, Builds) { SUCCEED(); }
