/*
 * One check that the kernel headers compile and link: the predefined Integer type exists and
 * reports four bytes.
 */
#include <gtest/gtest.h>

#include "tova.h"

TEST(Smoke, Builds) { EXPECT_EQ(TovaStandardPkg::Integer->size(), 4); }
