/*
 * Converts bytes to padded Base64 text and back. Decoding is strict: it refuses odd lengths,
 * misplaced padding and stray bits, so two different texts never give the same bytes. A quick loop
 * decodes whole groups, and a slower one handles the remainder and finds the position of the first
 * bad character.
 */
#include "platform/Base64.h"

#include <array>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

// Characters outside the alphabet, '=' among them, keep kInvalid. Its high bit is set, which no
// value from 0 to 63 has.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<uint8_t, 256> kDecodeTable = MakeDecodeTable();

std::string Describe(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // The range leaves out the space, which would be hard to see in quotes and is reported as byte
  // 0x20.
  if (byte >= 0x21 && byte < 0x7F) return std::string("'") + c + "'";
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// Starts from a fresh result, so bytes decoded before the fault are not handed out.
Base64::DecodeResult Fail(std::string error) {
  Base64::DecodeResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Rounds up to whole groups, so 4 bytes give 8 characters. Filling with '=' first means the
  // padding need not be written.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    *out++ = kAlphabet[group >> 18];
    *out++ = kAlphabet[(group >> 12) & 63];
    *out++ = kAlphabet[(group >> 6) & 63];
    *out++ = kAlphabet[group & 63];
  }
  const size_t left = bytes.size() - i;
  if (left > 0) {
    // A single byte 77 becomes 19 and 16, giving "TQ==".
    const uint32_t group = uint32_t{bytes[i]} << 16 | (left == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    *out++ = kAlphabet[group >> 18];
    *out++ = kAlphabet[(group >> 12) & 63];
    if (left == 2) *out = kAlphabet[(group >> 6) & 63];  // the rest stays padding
  }
  return text;
}

Base64::DecodeResult Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Fail("Base64 text of " + std::to_string(text.size()) +
                " characters is not a whole number of 4-character groups");
  }
  // Padding may only fill the last one or two places of the last group.
  size_t padding = 0;
  // The length is a multiple of four here, so text that is not empty has a character before the
  // last.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const size_t dataEnd = text.size() - padding;

  DecodeResult result;
  // Reserves two bytes beyond the whole groups, for those the padded group may add at the end.
  result.bytes.reserve(dataEnd / 4 * 3 + 2);
  result.bytes.resize(dataEnd / 4 * 3);
  uint8_t* out = result.bytes.data();
  // Whole groups four characters at a time; the first invalid one is looked for only once some
  // group holds one.
  const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
  const size_t wholeEnd = dataEnd / 4 * 4;
  size_t i = 0;
  for (; i < wholeEnd; i += 4) {
    const uint32_t a = kDecodeTable[chars[i]], b = kDecodeTable[chars[i + 1]], c = kDecodeTable[chars[i + 2]],
                   d = kDecodeTable[chars[i + 3]];
    // One test covers four characters. Leaving with i at the start of the group lets the loop
    // below go through it again and name the culprit.
    if (((a | b | c | d) & 0x80) != 0) break;
    const uint32_t group = a << 18 | b << 12 | c << 6 | d;
    *out++ = static_cast<uint8_t>(group >> 16);
    *out++ = static_cast<uint8_t>(group >> 8);
    *out++ = static_cast<uint8_t>(group);
  }
  uint32_t group = 0;
  for (; i < dataEnd; ++i) {
    const uint8_t value = kDecodeTable[chars[i]];
    if (value == kInvalid) {
      const char* what = text[i] == '=' ? "misplaced padding" : "invalid character";
      return Fail(std::string(what) + " " + Describe(text[i]) + " at position " + std::to_string(i));
    }
    group = group << 6 | value;
  }
  if (padding > 0) {
    // The bits of the last character that fall into the padding must be zero, or two different
    // texts would decode to the same bytes.
    const bool oneByte = padding == 2;
    // Two characters carry 12 bits for one byte, leaving 4 over; three carry 18 for two bytes,
    // leaving 2. "TR==" ends in a stray 1 and is refused.
    const uint32_t strayBits = oneByte ? group & 0xF : group & 0x3;
    if (strayBits != 0) {
      return Fail("non-zero bits before the padding at position " + std::to_string(dataEnd - 1));
    }
    if (oneByte) {
      result.bytes.push_back(static_cast<uint8_t>(group >> 4));
    } else {
      result.bytes.push_back(static_cast<uint8_t>(group >> 10));
      result.bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
  }
  return result;
}

}  // namespace platform
