/*
 * Sends each line to stderr, if enabled, and then to the sinks, with one mutex guarding the
 * switch, the sink map and the id counter.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool toStderr = true;
};

LogState& State() {
  // Built on first use, so logging also works from other files' static initialisers.
  static LogState state;
  return state;
}

}  // namespace

void Log::Line(std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.toStderr) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  // Runs in order of registration, since ids only rise. The mutex is not recursive, so a sink must
  // not call AddSink or RemoveSink either.
  for (auto& [id, sink] : state.sinks) sink(text);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

}  // namespace platform
