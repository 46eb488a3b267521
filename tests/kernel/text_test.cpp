// Texts from outside as they are shown.
#include <gtest/gtest.h>

#include "text.h"

namespace {

TEST(Escaped, ControlsAndBytesOutsideUtf8AreShownAsEscapesOtherUtf8StaysAsItIs) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view text;
    std::string_view shown;
  } cases[] = {
      {"", ""},
      {"ft_tb_vhd_sim --stop-time=5us", "ft_tb_vhd_sim --stop-time=5us"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {"\x01\x1b[2J\x1f\x7f", "\\x01\\x1b[2J\\x1f\\x7f"},
      {"x\0y"sv, "x\\x00y"},
      // C1 controls, raw and in UTF-8.
      {"\x80\x9b\x9f", "\\x80\\x9b\\x9f"},
      {"\xc2\x80|\xc2\x9b|\xc2\x9f", "\\xc2\\x80|\\xc2\\x9b|\\xc2\\x9f"},
      // Valid UTF-8 of two, three and four bytes, up to U+10FFFF.
      {"\xc2\xa0\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf", "\xc2\xa0\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},
      {"\xed\x9f\xbf\xee\x80\x80", "\xed\x9f\xbf\xee\x80\x80"},  // U+D7FF, U+E000
      // Overlong forms, surrogates, past U+10FFFF, bytes no sequence starts with.
      {"\xc0\xaf\xc1\xbf", "\\xc0\\xaf\\xc1\\xbf"},
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xf5\xfe\xff", "\\xf5\\xfe\\xff"},
      // Cut sequences: each byte escaped, the next character kept.
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xe2\x82" "A", "\\xe2\\x82A"},
      {"\xc3\xc3\xa9", "\\xc3\xc3\xa9"},
      {"\xf0\x9f\x98\n", "\\xf0\\x9f\\x98\\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped(c.text), c.shown) << c.shown;
}

}  // namespace
