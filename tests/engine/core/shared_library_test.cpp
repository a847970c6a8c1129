/*
 * Checks opening a shared library and taking functions from it by name, once with the C library
 * and once with a file that does not exist.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using eng::SharedLibrary;

TEST(SharedLibrary, AnOpenLibraryGivesItsFunctionsAndNullForANameItLacks) {
  const SharedLibrary libc("libc.so.6");
  ASSERT_TRUE(libc.isOpen()) << libc.failure();
  EXPECT_TRUE(libc.failure().empty());

  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc.take(length, "strlen"));
  EXPECT_EQ(length("four"), 4u);

  // Starts out non-null to show that a failed take() overwrites the pointer with null instead of
  // leaving the old function in it.
  decltype(&std::strlen) missing = length;
  EXPECT_FALSE(libc.take(missing, "no_such_function_in_libc"));
  EXPECT_EQ(missing, nullptr);
}

TEST(SharedLibrary, ALibraryThatCannotBeOpenedSaysWhyAndFindsNothing) {
  const SharedLibrary none("libvetgame-no-such-library.so");
  EXPECT_FALSE(none.isOpen());
  EXPECT_NE(none.failure().find("libvetgame-no-such-library.so"), std::string::npos) << none.failure();

  decltype(&std::strlen) length = &std::strlen;
  EXPECT_FALSE(none.take(length, "strlen"));
  EXPECT_EQ(length, nullptr);
}

}  // namespace
