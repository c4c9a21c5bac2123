/*
 * Provides temporary folders, whole-file reading and writing, and two process-wide restrictions
 * that last from constructor to destructor.
 */
#include "tests/support/Scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

Scratch::Scratch() {
  std::string name = fs::temp_directory_path() / "versalino-XXXXXX";
  // mkdtemp overwrites the X's in place, so name holds the real path only after this call.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path_ = name;
  fs::permissions(path_, fs::perms{0755});  // under root, some of the work is done as another user
}

Scratch::~Scratch() {
  std::error_code ignored;
  // The owner's rights come back first, because a folder without them could not be emptied.
  fs::permissions(path_, fs::perms::owner_all, ignored);
  fs::remove_all(path_, ignored);
}

fs::path Scratch::NewFolder(std::string_view name) const {
  fs::create_directories(path_ / name);
  return path_ / name;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  // Flushing brings a failed write to light here; the destructor of the stream would swallow it.
  if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // Only the soft limit changes. The hard one stays, so the destructor may raise the soft one
  // again without privileges.
  const rlimit limit{bytes, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

Unprivileged::Unprivileged() {
  constexpr uid_t kNobody = 65534;
  // The real user ID remains 0, which is what lets the destructor return to root.
  if (getuid() == 0 && seteuid(kNobody) != 0) throw std::runtime_error("cannot give up root");
}

Unprivileged::~Unprivileged() {
  if (seteuid(getuid()) != 0) std::abort();
}
