// The archive file: records one after the other and nothing else. Records are never moved or
// removed, and nothing is cached, so every operation goes to the file. Each fails while the archive
// is not open.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/Record.h"
#include "platform/Files.h"

class Archive {
 public:
  // NUMERO has room for six digits.
  static constexpr std::int64_t kCapacity = 1'000'000;

  // Only a missing archive is created. One that cannot be opened is left untouched.
  void OpenOrCreate(const std::filesystem::path& path);
  void Close();

  // Of whole records: what a torn write left behind them does not count.
  std::int64_t RecordCount() const;

  void Read(std::int64_t position, TArchivioRec& record) const;

  // When this returns, the record is on the disk. It fails if the archive has been deleted, moved
  // or replaced since it was opened.
  void Write(std::int64_t position, const TArchivioRec& record);

  // Gives the record its position as its NUMERO and writes it there, over any torn tail.
  void Append(TArchivioRec& record);

  // Reads every record in turn into the buffer, and calls visit after each.
  template <class Visitor>
  void Scan(TArchivioRec& record, Visitor visit) const {
    for (std::int64_t position = 0; position < RecordCount(); ++position) {
      Read(position, record);
      visit();
    }
  }

 private:
  platform::File file_;
};
