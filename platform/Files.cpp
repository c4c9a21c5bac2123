#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/Failure.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& name, int error = errno) {
  if (error == EACCES || error == EPERM) throw FileFailure("File access denied");
  // A translated reason would come in the desktop's encoding rather than in our code page.
  static const locale_t untranslated = newlocale(LC_ALL_MASK, "C", nullptr);
  throw FileFailure(name + ": " + strerror_l(error, untranslated));
}

// The folder will not have the change, as opposed to the disk being full or broken.
bool IsRefusal(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

}  // namespace

File::File(const fs::path& path, int flags) : path_(path), name_(path.filename()) {
  // A write past a file size limit must be a failure to report, not the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  descriptor_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
}

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  std::swap(path_, other.path_);
  std::swap(name_, other.name_);
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

File::~File() {
  if (IsOpen()) close(descriptor_);
}

File File::OpenOrCreate(const fs::path& path) {
  File existing(path, O_RDWR);
  if (existing.IsOpen()) return existing;
  if (errno != ENOENT) Fail(existing.name_);

  File created(path, O_RDWR | O_CREAT);
  if (!created.IsOpen()) Fail(created.name_);
  FlushFolderOf(path);
  return created;
}

std::optional<std::string> File::ReadWhole(const fs::path& path) {
  const File file(path, O_RDONLY);
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!file.IsOpen()) Fail(file.name_);
  std::string content(file.Size(), '\0');
  file.ReadAt(0, content);
  return content;
}

void File::ReplaceWhole(const fs::path& path, std::string_view content) {
  if (TryReplaceInOneStep(path, content)) return;

  // Cutting the file only after the write means that it is never empty on the disk.
  File file = OpenOrCreate(path);
  file.WriteAt(0, content);
  if (ftruncate(file.descriptor_, std::ssize(content)) != 0) Fail(file.name_);
  file.Close();
}

bool File::TryReplaceInOneStep(const fs::path& path, std::string_view content) {
  const fs::path draftPath = path.string() + ".new";
  unlink(draftPath.c_str());  // left by a run that was killed
  File draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
  if (!draft.IsOpen() && IsRefusal(errno)) return false;
  if (!draft.IsOpen()) Fail(draft.name_);

  try {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) fchmod(draft.descriptor_, old.st_mode & 0777);
    draft.WriteAt(0, content);
    draft.Close();
  } catch (...) {
    unlink(draftPath.c_str());
    throw;
  }

  if (rename(draftPath.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(draftPath.c_str());
    if (IsRefusal(error)) return false;
    Fail(path.filename(), error);
  }
  FlushFolderOf(path);
  return true;
}

// Makes a new name survive a power cut. Not every file system can, so the outcome is ignored.
void File::FlushFolderOf(const fs::path& path) {
  const File folder(path.parent_path() / ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.descriptor_);
}

std::int64_t File::Size() const {
  struct stat status;
  if (fstat(Descriptor(), &status) != 0) Fail(name_);
  return status.st_size;
}

void File::ReadAt(std::int64_t position, std::span<char> bytes) const {
  const ssize_t count = pread(Descriptor(), bytes.data(), bytes.size(), position);
  if (count < 0) Fail(name_);
  if (count != std::ssize(bytes)) throw FileFailure(name_ + ": Read past the end of the file");
}

void File::WriteAt(std::int64_t position, std::span<const char> bytes) {
  CheckStillInPlace();  // what was moved away may be somebody's backup
  const ssize_t count = pwrite(Descriptor(), bytes.data(), bytes.size(), position);
  if (count < 0) Fail(name_);
  if (count != std::ssize(bytes)) Fail(name_, ENOSPC);
  if (fdatasync(descriptor_) != 0) Fail(name_);
  CheckStillInPlace();  // the flush takes long enough for it to go meanwhile
}

void File::Close() {
  const int descriptor = Descriptor();
  descriptor_ = -1;  // the system releases it even when it reports an error
  if (close(descriptor) != 0) Fail(name_);
}

int File::Descriptor() const {
  if (!IsOpen()) throw FileFailure("File not open");
  return descriptor_;
}

// The link count would not tell: a moved file keeps it, and some file systems make it up.
void File::CheckStillInPlace() const {
  struct stat opened, named;
  if (fstat(Descriptor(), &opened) != 0 || stat(path_.c_str(), &named) != 0) Fail(name_);
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
    throw FileFailure(name_ + ": The file has been replaced");
  }
}

fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe"); }

}  // namespace platform
