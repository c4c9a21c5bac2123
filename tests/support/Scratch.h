// Real files for a test, and real ways to make writing them fail.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>

// A new temporary folder, removed with all that is in it.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  std::filesystem::path NewFolder(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Empty for a missing file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);

// While it lives, the disk is full for any file beyond this size.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  rlimit before_{};
};

// While it lives, permission bits bind this process even if it is root's.
class Unprivileged {
 public:
  Unprivileged();
  ~Unprivileged();
};
