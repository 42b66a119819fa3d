/*
 * Holds ready-made rich-text tags as compile-time string views, to be joined into label text. An
 * icon tag stands by itself, while a colour tag opens a span: put the colour first, then the
 * words, then CLOSE_COLOR.
 */
#pragma once

#include <string_view>

namespace brickvale {

// Rich-text tags shared by the interface texts: icons of the interface's icon sheet by position, and colours.
class SpriteFont {
 public:
  static constexpr std::string_view CAR = "<sprite=0>";
  static constexpr std::string_view STORE = "<sprite=1>";
  static constexpr std::string_view BOX = "<sprite=2>";
  static constexpr std::string_view MONEY = "<sprite=3>";
  static constexpr std::string_view PURCHASE = "<sprite=4>";
  // The numbers are positions in the sheet, not a running count of these constants: 5, 10, 19 and
  // 24 have no name here. Adding or moving a constant must not renumber the others.
  static constexpr std::string_view PEOPLE = "<sprite=6>";
  static constexpr std::string_view TASK = "<sprite=7>";
  static constexpr std::string_view HOUSE = "<sprite=8>";
  // Not plain INFINITY: <cmath> defines that name as a macro.
  static constexpr std::string_view INFINITY_ICON = "<sprite=9>";
  static constexpr std::string_view MULTIPLY = "<sprite=11>";
  static constexpr std::string_view RESEARCH = "<sprite=12>";
  static constexpr std::string_view GOLD = "<sprite=13>";
  static constexpr std::string_view MULTIPLY_BLACK = "<sprite=14>";
  static constexpr std::string_view DONE = "<sprite=15>";
  static constexpr std::string_view CLOCK = "<sprite=16>";
  static constexpr std::string_view AD = "<sprite=17>";
  static constexpr std::string_view PARCEL_COMMON = "<sprite=18>";
  static constexpr std::string_view INFINITY_BLACK = "<sprite=20>";
  static constexpr std::string_view KEY = "<sprite=21>";
  static constexpr std::string_view MULTIPLIER = "<sprite=22>";
  static constexpr std::string_view MULTIPLIER_BLUE = "<sprite=23>";
  static constexpr std::string_view RESEARCH_EPIC = "<sprite=25>";
  static constexpr std::string_view MULTIPLIER_RED = "<sprite=26>";
  static constexpr std::string_view MULTIPLIER_YELLOW = "<sprite=27>";
  static constexpr std::string_view MULTIPLIER_PINK = "<sprite=28>";

  // Colours are hexadecimal pairs for red, green, blue and alpha. Here 32, 8E, E5 and FF give 50,
  // 142, 229 and a fully opaque 255.
  static constexpr std::string_view BLUE_COLOR = "<#328EE5FF>";
  static constexpr std::string_view DARK_COLOR = "<#092036FF>";
  static constexpr std::string_view YELLOW_COLOR = "<#FFC542FF>";
  static constexpr std::string_view RED_COLOR = "<#FF0000FF>";
  // One closing tag serves all four colours.
  static constexpr std::string_view CLOSE_COLOR = "</color>";
};

}  // namespace brickvale
