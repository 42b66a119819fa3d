#pragma once

namespace brickvale {

// One field of a saved record: its name in the stream and the member it is read into.
template <typename Record, typename Member>
struct SaveField {
  using MemberType = Member;

  const char* name;
  Member Record::*member;
};

}  // namespace brickvale
