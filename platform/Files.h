// All of the program's file access that needs the operating system. Whatever goes wrong is a
// FileFailure whose message gives the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A file read and written at explicit positions, with no buffer in between.
class File {
 public:
  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // For reading and writing. Only a missing file is created; an existing one is never emptied.
  static File OpenOrCreate(const std::filesystem::path& path);

  // Nothing when there is no such file.
  static std::optional<std::string> ReadWhole(const std::filesystem::path& path);

  // Replaces the file in one step, so that a failure leaves the old one whole. Only where the
  // folder does not allow that is the file itself overwritten.
  static void ReplaceWhole(const std::filesystem::path& path, std::string_view content);

  std::int64_t Size() const;

  // One system call each; moving fewer bytes than asked is a failure. When WriteAt returns, the
  // bytes are on the disk, in the file that the path leads to: it fails once that file has been
  // deleted, moved or replaced.
  void ReadAt(std::int64_t position, std::span<char> bytes) const;
  void WriteAt(std::int64_t position, std::span<const char> bytes);

  void Close();

 private:
  // Leaves the file closed, and errno set, when the system refuses.
  File(const std::filesystem::path& path, int flags);

  static bool TryReplaceInOneStep(const std::filesystem::path& path, std::string_view content);
  static void FlushFolderOf(const std::filesystem::path& path);

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const;
  void CheckStillInPlace() const;

  std::filesystem::path path_;
  std::string name_;
  int descriptor_ = -1;
};

// The full path of the running program.
std::filesystem::path ProgramPath();

}  // namespace platform
