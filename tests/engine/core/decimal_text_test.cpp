// The web build reads decimals with fromCharsOwn: it must agree with std::from_chars on what it reads, where it
// stops, what it refuses and when it leaves the value alone.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "engine/core/DecimalText.h"

namespace {

template <class T>
void expectSameAsStandard(const std::string& text) {
  SCOPED_TRACE(text);
  T standard = T(-7), own = T(-7);
  auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
  auto o = eng::fromCharsOwn(text.data(), text.data() + text.size(), own);
  EXPECT_EQ(o.ec, s.ec);
  if (s.ec != std::errc::invalid_argument) {
    EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data());
  }
  if (s.ec == std::errc()) {
    if (standard != standard) {
      EXPECT_NE(own, own);  // both nan
    } else {
      EXPECT_EQ(own, standard);
    }
  } else {
    EXPECT_EQ(own, T(-7)) << "the value must stay untouched on failure";
  }
}

TEST(DecimalText, AgreesWithTheStandardLibrary) {
  const char* cases[] = {
      "0", "1.5", "-2.25", ".5", "5.", "1e3", "1.5E-2", "12px", "3.25 mm", "1e", "1e+", "-", "", "+1", " 1",
      "x", ".", "-.5", "0x1p3", "0X10", "inf", "-Infinity", "nan", "NAN(123)", "infinite", "1e999", "-1e999", "1e-999",
      "123456789012345678901234567890", "0.1 0.2", "00012", "1,5",
  };
  for (const char* text : cases) {
    expectSameAsStandard<double>(text);
    expectSameAsStandard<float>(text);
  }
}

}  // namespace
