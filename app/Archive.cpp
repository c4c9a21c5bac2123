/*
 * Turns record positions into byte offsets and leaves the reading and writing to platform::File.
 * The file's size is the only count of records, so Append takes its next position from it.
 */
#include "app/Archive.h"

#include <limits>
#include <string>

#include "platform/Failure.h"

namespace {

constexpr std::int64_t kRecordSize = TArchivioRec::kSize;

std::int64_t OffsetOf(std::int64_t position) {
  // The upper bound keeps the product below from overflowing.
  if (position < 0 || position >= std::numeric_limits<std::int64_t>::max() / kRecordSize) {
    throw platform::FileFailure("There is no record " + std::to_string(position));
  }
  return position * kRecordSize;
}

}  // namespace

void Archive::OpenOrCreate(const std::filesystem::path& path) {
  // Lets go of the earlier file first, so a failed open does not leave it in use.
  file_ = {};
  file_ = platform::File::OpenOrCreate(path);
}

void Archive::Close() { file_.Close(); }

// The division drops a torn tail: 700 bytes are 2 records, and the next one goes to byte 664.
std::int64_t Archive::RecordCount() const { return file_.Size() / kRecordSize; }

void Archive::Read(std::int64_t position, TArchivioRec& record) const {
  file_.ReadAt(OffsetOf(position), record.Bytes);
}

void Archive::Write(std::int64_t position, const TArchivioRec& record) {
  file_.WriteAt(OffsetOf(position), record.Bytes);
}

void Archive::Append(TArchivioRec& record) {
  const std::int64_t position = RecordCount();
  if (position >= kCapacity) throw platform::FileFailure("The archive is full");
  record.Set(Field::NUMERO, std::to_string(position));
  Write(position, record);
}
