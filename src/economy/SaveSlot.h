#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaveCodec.h"

namespace brickvale {

// A saved property whose two directions differ, as the lists of houses, businesses, vehicles and
// research levels do: a save reads the live state (`current` builds the saved form from it), while a
// load only writes `pending`, which the manager applies in its OnSaveLoaded. Register it with
// SavedProperties::Add like any field.
template <typename T>
struct SaveSlot {
  std::function<T()> current;
  T pending{};
  // The state a save is writing, read from `current`: it must outlive the encoder, which writes
  // lists after the records that refer to them.
  mutable T saving{};

  SaveSlot() = default;
  explicit SaveSlot(std::function<T()> read) : current(std::move(read)) {}
  SaveSlot(const SaveSlot&) = delete;
  SaveSlot(SaveSlot&&) = default;
  // Taking a decoded value replaces what was stored, never the reader of the live state.
  SaveSlot& operator=(SaveSlot&& decoded) noexcept {
    pending = std::move(decoded.pending);
    return *this;
  }
  SaveSlot& operator=(const SaveSlot&) = delete;
};

template <typename T>
struct SaveCodec<SaveSlot<T>> {
  static std::string TypeName() { return SaveCodec<T>::TypeName(); }
  static platform::NrbfMemberType Declared() { return SaveCodec<T>::Declared(); }
  static void Member(platform::NrbfEncoder& encoder, const SaveSlot<T>& slot) {
    slot.saving = slot.current ? slot.current() : slot.pending;
    SaveCodec<T>::Member(encoder, slot.saving);
  }
  static void Boxed(platform::NrbfEncoder& encoder, const SaveSlot<T>& slot) {
    slot.saving = slot.current ? slot.current() : slot.pending;
    SaveCodec<T>::Boxed(encoder, slot.saving);
  }
  static platform::NrbfValue ToNrbf(const SaveSlot<T>& slot) {
    return SaveCodec<T>::ToNrbf(slot.current ? slot.current() : slot.pending);
  }
  static std::optional<SaveSlot<T>> FromNrbf(const platform::NrbfNode& stored) {
    auto decoded = SaveCodec<T>::FromNrbf(stored);
    if (!decoded) return std::nullopt;
    SaveSlot<T> slot;
    slot.pending = std::move(*decoded);
    return slot;
  }
};

}  // namespace brickvale
