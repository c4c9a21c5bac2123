// Stands in front of a server's socket and passes everything on, until told to stall at a request.
// That makes a slow or a broken service out of a real one, for exactly as long as a test needs.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class Relay {
 public:
  // Moves the server's socket aside and listens in its place.
  explicit Relay(const std::filesystem::path& socket);
  ~Relay();

  // Takes the first steps, waits until a client sends this text, and holds it back during the
  // second steps.
  void StallAt(std::string_view text, const std::function<void()>& before,
               const std::function<void()>& meanwhile);

  // The next connection to send this text is broken off instead.
  void CutAt(std::string_view text);

 private:
  enum class State { kPassing, kToStall, kStalled, kToCut };

  void Set(State state, std::string_view text = {});
  void Serve(const std::stop_token& stop);
  bool Forward(int from, int to, const std::stop_token& stop);

  std::filesystem::path server_;
  int listener_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  State state_ = State::kPassing;
  std::string awaited_;
  std::jthread thread_;
};
