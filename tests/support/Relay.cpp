/*
 * Passes bytes between clients and a Unix socket server on one background thread, which polls all
 * connections. The test's thread steers it through a state and an awaited text, both guarded by
 * the mutex, and Forward checks the bytes it reads against them. StallAt goes from kToStall
 * through kStalled back to kPassing; CutAt is used up by the first match.
 */
#include "tests/support/Relay.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;

// A new socket, bound or connected to the path.
int Open(const fs::path& path, decltype(connect) attach) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // One byte less than the array is copied, so the zero at the end survives.
  path.native().copy(address.sun_path, sizeof address.sun_path - 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (attach(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot use the socket " + path.string());
  }
  return descriptor;
}

}  // namespace

Relay::Relay(const fs::path& socket) : server_(socket.string() + ".behind") {
  // A bound socket goes with its file, so the server can still be reached under the new name while
  // the old path becomes free to bind.
  fs::rename(socket, server_);
  listener_ = Open(socket, bind);
  listen(listener_, SOMAXCONN);
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

Relay::~Relay() {
  // Assigning an empty thread requests a stop and joins, so Serve has finished with the listener
  // before it is closed.
  thread_ = {};
  close(listener_);
}

void Relay::StallAt(std::string_view text, const std::function<void()>& before,
                    const std::function<void()>& meanwhile) {
  // Set before the first steps, so that a request they cause is caught. They must not wait for its
  // answer, which is held up until the second steps are over.
  Set(State::kToStall, text);
  before();
  WaitFor("a request with " + std::string(text), [this] {
    const std::lock_guard lock(mutex_);
    return state_ == State::kStalled;
  });
  meanwhile();
  Set(State::kPassing);
}

void Relay::CutAt(std::string_view text) { Set(State::kToCut, text); }

void Relay::Set(State state, std::string_view text) {
  const std::lock_guard lock(mutex_);
  state_ = state;
  awaited_ = text;
  changed_.notify_all();
}

void Relay::Serve(const std::stop_token& stop) {
  std::vector<pollfd> ends;  // in pairs: to a client, to the server
  while (!stop.stop_requested()) {
    // The listener joins the list just for the poll. Without it the pairs sit at 0 and 1, 2 and 3,
    // so i ^ 1 finds the other end. The 20 ms limit lets a stop request be noticed.
    ends.push_back({listener_, POLLIN});
    poll(ends.data(), ends.size(), 20);
    const bool called = ends.back().revents != 0;
    ends.pop_back();

    for (std::size_t i = 0; i < ends.size(); ++i) {
      pollfd &from = ends[i], &to = ends[i ^ 1];
      if (from.fd < 0 || from.revents == 0 || Forward(from.fd, to.fd, stop)) continue;
      close(from.fd);
      close(to.fd);
      from.fd = to.fd = -1;
    }
    std::erase_if(ends, [](const pollfd& end) { return end.fd < 0; });

    if (called) {
      ends.push_back({accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), POLLIN});
      ends.push_back({Open(server_, connect), POLLIN});
    }
  }
  for (const pollfd& end : ends) close(end.fd);
}

// Tells whether the connection goes on.
bool Relay::Forward(int from, int to, const std::stop_token& stop) {
  std::string bytes(1 << 16, '\0');
  const ssize_t count = read(from, bytes.data(), bytes.size());
  if (count <= 0) return false;
  bytes.resize(count);

  std::unique_lock lock(mutex_);
  if (state_ != State::kPassing && bytes.find(awaited_) != std::string::npos) {
    if (state_ == State::kToCut) {
      state_ = State::kPassing;
      return false;
    }
    state_ = State::kStalled;
    // Waiting releases the mutex, so Set can get in, and a stop request ends it too. The other
    // connections stand still meanwhile, as they share this thread.
    changed_.wait(lock, stop, [this] { return state_ != State::kStalled; });
  }
  // With MSG_NOSIGNAL a receiver that has gone gives an error here instead of a SIGPIPE that would
  // end the test.
  return send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL) == count;
}
