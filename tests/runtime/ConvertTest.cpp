/*
 * Checks the run time's text helpers against fixed tables: the integer text StrToInt accepts and
 * refuses, with its error message, and CharacterCount, ShortQuote and character stepping on
 * well-formed and ill-formed bytes. It also checks the messages the run-time error types carry.
 * Each table row is checked on its own, and its text or label is streamed into any failure
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Convert.h"
#include "runtime/Errors.h"
#include "runtime/Utf8.h"
#include "support/Files.h"

namespace {

TEST(StrToInt, AcceptsDecimalIntegers) {
  // The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit an int, so a
  // negated literal would not stay an int. Leading blanks and a plus sign are accepted.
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
  for (const auto& c : cases) EXPECT_EQ(runtime::StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesOtherTextWithTheRunTimesMessage) {
  // Leading blanks pass above, but a trailing blank is refused here, as are a lone or doubled
  // sign, a fraction, and one past the int maximum. The message quotes the text exactly as it was
  // given.
  for (const char* text :
       {"", "abc", "12a", "1 ", "--1", "-", "2147483648", "1.5", "\xe6\x97\xa5"}) {
    try {
      runtime::StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const runtime::ConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(StrToInt, QuotesAtMostFortyCharactersOfTheText) {
  // A text of 1048576 characters is quoted as its first 40 and an ellipsis, so the message stays
  // short whatever the input's size.
  EXPECT_EQ(ErrorOf([] { runtime::StrToInt(std::string(1 << 20, 'x')); }),
            "'" + std::string(40, 'x') + "…' is not a valid integer value");
}

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Each byte of an ill-formed sequence counts as one character. In the megabyte case the count is
// therefore 1048576 + 1, and the quote keeps the letter plus 39 bytes before the ellipsis.
TEST(Utf8, CountsWellFormedCharactersAndEveryOtherByteAsOne) {
  const struct {
    const char* what;
    std::string text;
    std::size_t characters;
    std::string quoted;
  } cases[] = {
      {"forty letters", std::string(40, 'a'), 40, std::string(40, 'a')},
      {"forty-one letters", std::string(41, 'a'), 41, std::string(40, 'a') + "…"},
      {"CJK", repeated("日", 45), 45, repeated("日", 40) + "…"},
      {"continuation bytes alone", std::string(100, '\x80'), 100, std::string(40, '\x80') + "…"},
      {"a letter and a megabyte of them", "x" + std::string(1 << 20, '\x80'), (1 << 20) + 1,
       "x" + std::string(39, '\x80') + "…"},
      {"a lead byte without its continuation", "\xc3(\xc3\xa9", 3, "\xc3(\xc3\xa9"},
      {"an overlong form", "\xc0\xaf", 2, "\xc0\xaf"},
      {"a surrogate", "\xed\xa0\x80", 3, "\xed\xa0\x80"},
      {"a four-byte character cut short", "\xf0\x9f\x98", 3, "\xf0\x9f\x98"},
      {"Windows-1252", "Caf\xe9 na\xefve", 10, "Caf\xe9 na\xefve"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::CharacterCount(c.text), c.characters) << c.what;
    EXPECT_EQ(runtime::ShortQuote(c.text), c.quoted) << c.what;
    // Only texts of at most 100 bytes are walked, because the megabyte case would cost a front
    // insertion for every byte.
    if (c.text.size() > 100) continue;
    // Stepping back finds the same characters as stepping on.
    std::vector<std::size_t> forward, backward;
    for (std::size_t pos = 0; pos < c.text.size(); pos = runtime::NextCharacter(c.text, pos))
      forward.push_back(pos);
    // Walks down from the end and inserts each position at the front, so backward ends up
    // ascending like forward; position 0 is reached last.
    for (std::size_t pos = c.text.size(); pos > 0;)
      backward.insert(backward.begin(), pos = runtime::PreviousCharacter(c.text, pos));
    EXPECT_EQ(forward, backward) << c.what;
  }
}

TEST(RunTimeErrors, CarryTheRunTimesMessages) {
  // kFileNotFound has its own text, and any other code gets the generic I/O message with its
  // number.
  EXPECT_STREQ(runtime::InOutError(runtime::kFileNotFound).what(), "File not found");
  EXPECT_STREQ(runtime::InOutError(101).what(), "I/O error 101");
  EXPECT_STREQ(runtime::ListError(9).what(), "List index out of bounds (9)");
}

}  // namespace
