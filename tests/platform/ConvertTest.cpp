/*
 * Checks that StrToInt turns optionally signed decimal text into an int and throws ConvertError,
 * quoting the text, for anything else. It also checks that the runtime's I/O and list errors build
 * their messages from a code or an index.
 */
#include <gtest/gtest.h>

#include "platform/Convert.h"
#include "platform/Errors.h"

namespace {

TEST(StrToInt, AcceptsDecimalIntegers) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"0", 0},
               {"42", 42},
               {"-17", -17},
               {"+5", 5},
               {"  12", 12},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1},
               {"007", 7}};
  // The lowest int is written as -2147483647 - 1 so the expected value stays an int expression;
  // leading blanks and zeros pass.
  for (const auto& c : cases) EXPECT_EQ(platform::StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesOtherTextWithTheRunTimesMessage) {
  for (const char* text :
       {"", "abc", "12a", "1 ", "--1", "-", "2147483648", "1.5", "\xe6\x97\xa5"}) {
    try {
      platform::StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const platform::ConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(RunTimeErrors, CarryTheRunTimesMessages) {
  // kFileNotFound has a message of its own, while a code such as 101 falls back to "I/O error" and
  // the number.
  EXPECT_STREQ(platform::InOutError(platform::kFileNotFound).what(), "File not found");
  EXPECT_STREQ(platform::InOutError(101).what(), "I/O error 101");
  EXPECT_STREQ(platform::ListError(9).what(), "List index out of bounds (9)");
}

}  // namespace
