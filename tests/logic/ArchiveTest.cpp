/*
 * Checks the archive, a file of 332-byte records in which each field is a length byte followed by
 * text of fixed width. The ArchiveFile tests work on real files in a scratch folder, which Open
 * fills before the archive opens them. The Record tests need no file: FromBytes lays raw bytes
 * into a record, from which the deletion mark and the list line are read.
 */
#include "app/Archive.h"

#include <gmock/gmock.h>

#include "app/RigaElenco.h"
#include "platform/Failure.h"
#include "tests/support/Records.h"
#include "tests/support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using platform::FileFailure;

TArchivioRec FromBytes(std::string_view bytes) {
  TArchivioRec record;
  // Copies no more than the record holds; a shorter view leaves the remaining bytes as they were.
  bytes.copy(record.Bytes.data(), record.Bytes.size());
  return record;
}

class ArchiveFile : public testing::Test {
 protected:
  void Open(std::string_view content) {
    WriteFile(path, content);
    archive.OpenOrCreate(path);
  }

  Scratch scratch;
  fs::path path = scratch / "salvato.data";
  Archive archive;
  TArchivioRec record;
};

TEST_F(ArchiveFile, ReadsAndWritesTheBytesOfEarlierYears) {
  // Written out by hand: a length byte in octal, the text, then junk up to the width.
  const std::string stored =
      "\001 "
      "\0010####*"
      "\005Rossi##################"
      "\004Anna###################"
      "\005CASSA#############################"
      "\042payee line that fills its 34 bytes"
      "\006Roma 1#################"
      "\00500184"
      "\005Citt\340############"
      "\0041234####"
      "\00215####"
      "\00250"
      "\004rata#########################################"
      "\0012############################################"
      "\015#QUINDICI/50#................................";
  ASSERT_EQ(stored.size(), 332U);
  Open(stored);

  archive.Read(0, record);
  EXPECT_EQ(RigaElenco(record).Text(),
            "0 1234  CASSA  payee line that fills its 34 bytes  rata  2 15,50  Rossi Anna Roma 1  "
            "00184  Citt\340  #QUINDICI/50#");

  record.Set(Field::ESEG1, "Po");
  record.Set(Field::CAP, "123456");
  archive.Append(record);
  std::string appended = stored;
  // The three fields begin at bytes 2, 9 and 151. Append numbers the record by its position, here
  // 1. Setting "Po" changes the length and two letters but leaves "ssi" behind them, and the six
  // digits are cut to five.
  appended.replace(2, 2, "\0011").replace(9, 3, "\002Po").replace(151, 6, "\00512345");
  EXPECT_EQ(ReadFile(path), stored + appended);
}

TEST_F(ArchiveFile, OnlyAMissingOneIsCreated) {
  archive.OpenOrCreate(path);
  EXPECT_EQ(fs::file_size(path), 0U);

  WriteFile(path, "precious");
  fs::permissions(path, fs::perms{0444});
  // The folder stays writable, so the refusal can come only from the file's own mode. Root ignores
  // such modes, hence the unprivileged user below.
  fs::permissions(scratch.Path(), fs::perms::all);
  const Unprivileged user;
  EXPECT_THAT([&] { archive.OpenOrCreate(path); },
              testing::ThrowsMessage<FileFailure>("File access denied"));
  EXPECT_EQ(ReadFile(path), "precious");
  EXPECT_THROW(archive.RecordCount(), FileFailure);
  EXPECT_THROW(archive.Close(), FileFailure);
}

// 700 bytes hold two records and a tail of 36. Append writes over that tail at byte 664, which
// makes the size 996, or three records. INT64_MAX would overflow if multiplied by the record size
// unchecked.
TEST_F(ArchiveFile, ATornTailAndImpossiblePositionsAreNoRecords) {
  Open(std::string(700, 'x'));
  EXPECT_EQ(archive.RecordCount(), 2);
  for (const std::int64_t position : {std::int64_t{2}, std::int64_t{-1}, INT64_MAX}) {
    EXPECT_THROW(archive.Read(position, record), FileFailure) << position;
  }
  EXPECT_THROW(archive.Write(-1, record), FileFailure);
  archive.Append(record);
  EXPECT_EQ(fs::file_size(path), 996U);
}

TEST_F(ArchiveFile, AFailedFlushIsAFailedWrite) {
  archive.OpenOrCreate("/dev/null");  // takes every write and cannot be flushed
  EXPECT_THROW(archive.Append(record), FileFailure);
}

TEST_F(ArchiveFile, LinksToItAreNoObstacle) {
  WriteFile(scratch / "elsewhere", "");
  fs::create_symlink(scratch / "elsewhere", path);
  archive.OpenOrCreate(path);
  fs::create_hard_link(scratch / "elsewhere", scratch / "snapshot");
  archive.Append(record);
  EXPECT_EQ(fs::file_size(path), 332U);
}

TEST_F(ArchiveFile, IsFullWhenNumeroRunsOutOfDigits) {
  Open("");
  // Growing the file to 999,999 empty records takes no writing of their bytes. The next record
  // gets the last number that fits six digits, and the one after it is refused without changing
  // the size.
  fs::resize_file(path, std::uintmax_t{999'999} * 332);
  archive.Append(record);
  EXPECT_EQ(record.Get(Field::NUMERO), "999999");
  EXPECT_THROW(archive.Append(record), FileFailure);
  EXPECT_EQ(fs::file_size(path), 332'000'000U);
}

TEST(Record, OnlyAnAsteriskMeansDeleted) {
  EXPECT_TRUE(FromBytes("\001*").IsDeleted());
  EXPECT_TRUE(FromBytes("\377*").IsDeleted());
  EXPECT_FALSE(FromBytes("\001X").IsDeleted());
  // The explicit size keeps the leading zero byte, at which a plain C string would end. With
  // length zero the asterisk is leftover, not a mark.
  EXPECT_FALSE(FromBytes({"\000*", 2}).IsDeleted());
}

TEST(Record, ListLineRunsFromEmptyTextsToDamagedLengths) {
  EXPECT_EQ(RigaElenco(FromBytes(RecordBytes(Numbered(3)))).Text(), "3          ,          ");

  const TArchivioRec damaged = FromBytes(std::string(332, '\xFF'));
  EXPECT_EQ(damaged.Get(Field::CAP).size(), 5U);
  // Lengths of 255 are cut to the field widths: 316 bytes of text without the deletion mark, plus
  // 21 separators.
  EXPECT_EQ(RigaElenco(damaged).Text().size(), 337U);
}

}  // namespace
