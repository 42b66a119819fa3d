/*
 * Checks the Base64 encoder and decoder against fixed text and against each other. The decoder
 * reports through a result object: on success it holds the bytes, on failure an error message and
 * no bytes. The rejection cases also settle which complaint wins when a text has two faults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Base64.h"

namespace platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    const Base64::DecodeResult decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.bytes, Bytes(plain));
  }
}

TEST(Base64, EveryByteValueRoundTripsThroughBothLastCharacters) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  const std::string text = Base64::Encode(all);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  // Steps through lengths 0, 85, 170 and 255, which leave remainders 0, 1, 2 and 0 when divided by
  // 3, so endings with no, two and one padding character are covered.
  for (size_t length = 0; length <= all.size(); length += 85) {
    const std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<long>(length));
    const Base64::DecodeResult decoded = Base64::Decode(Base64::Encode(part));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.bytes, part);
  }
}

TEST(Base64, RejectsAnythingButCanonicalTextAndSaysWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The length is judged before the characters: the 9-character text with a line break fails on
  // its length, while the 8-character one with CR LF gets as far as position 4. In Zh== the h
  // stands for 33, binary 100001; its top two bits complete the byte and the low four must be
  // zero, hence the error.
  const Case cases[] = {
      {"Zm9", "3 characters is not a whole number of 4-character groups"},
      {"Zm9vY", "5 characters"},
      {"Zm9v\nYmFy", "9 characters"},
      {"Zm9-", "invalid character '-' at position 3"},
      {"Zm9_", "invalid character '_' at position 3"},
      {"Zm 9", "invalid character byte 0x20 at position 2"},
      {"Zm9v\r\nYm", "invalid character byte 0x0D at position 4"},
      {"Zm\x80v", "invalid character byte 0x80 at position 2"},
      {"Z===", "misplaced padding '=' at position 1"},
      {"====", "misplaced padding '=' at position 0"},
      {"Zg==Zm8=", "misplaced padding '=' at position 2"},
      {"Zm=v", "misplaced padding '=' at position 2"},
      {"Zh==", "non-zero bits before the padding at position 1"},
      {"Zm9=", "non-zero bits before the padding at position 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Base64::DecodeResult decoded = Base64::Decode(c.text);
    EXPECT_FALSE(decoded.Ok());
    EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
    EXPECT_TRUE(decoded.bytes.empty());
  }
}

}  // namespace
}  // namespace platform
