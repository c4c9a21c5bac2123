/*
 * Checks how the print offsets are loaded from and saved to Allinea.ini, which is looked for in
 * the folder of the program path passed in. The tests cover tolerant reading, full replacement on
 * saving, and saves that meet a full disk or a closed folder.
 */
#include "app/PrintOffsets.h"

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "tests/support/Scratch.h"

namespace {

namespace fs = std::filesystem;

class Settings : public testing::Test {
 protected:
  static constexpr const char* kOld = "[ALLINEA]\nEDIT1=35\nEDIT2=12\n[OTHER]\nEDITC=gone\n";
  static constexpr const char* kNew = "[ALLINEA]\r\nEDITC=a,\"b\\\r\nEDIT1=5\r\nEDIT2=\r\n";
  // The members come in the order EDIT1, EDIT2, EDITC, while the file starts with EDITC.
  const PrintOffsets offsets{"5", "", "a,\"b\\"};

  Scratch scratch;
  fs::path program = scratch / "versalino";
  fs::path file = scratch / "Allinea.ini";
};

TEST_F(Settings, ReadsWhatWorkstationsWrite) {
  EXPECT_EQ(LoadPrintOffsets(program), (PrintOffsets{"0", "0", "0"}));

  // Names match in either case and blanks around them are dropped. An empty value stays empty, a
  // missing one becomes 0, and the first of two duplicates counts.
  const std::pair<const char*, PrintOffsets> cases[] = {
      {"[allinea]\r\nedit1 = 35 \r\n\tEdit2\t=-4\r\nEDITC=a, b=c;d\r\n", {"35", "-4", "a, b=c;d"}},
      {"\xEF\xBB\xBF[ ALLINEA ]\nEDIT2=8", {"0", "8", "0"}},
      {"[ALLINEA]\nEDIT1=\n;EDIT2=1\nEDITC=first\nEDITC=second\n", {"", "0", "first"}},
      {"EDIT1=1\n[OTHER]\nEDIT2=2\n[\n=\n[ALLINEA]\nEDIT1\nEDIT11=3\n", {"0", "0", "0"}},
  };
  for (const auto& [content, expected] : cases) {
    WriteFile(file, content);
    EXPECT_EQ(LoadPrintOffsets(program), expected) << content;
  }
}

TEST_F(Settings, SavingReplacesTheWholeFile) {
  WriteFile(file, kOld);
  WriteFile(scratch / "Allinea.ini.new", "left by a crash");
  SavePrintOffsets(program, offsets);
  EXPECT_EQ(ReadFile(file), kNew);
  EXPECT_EQ(LoadPrintOffsets(program), offsets);
}

TEST_F(Settings, AFailedWriteLeavesTheOldFileWholeAndNothingBesideIt) {
  WriteFile(file, kOld);
  // The new text takes 41 bytes, so a limit of 0 stops it at once and 20 stops it partway.
  for (const rlim_t room : {0, 20}) {
    const FileSizeLimit fullDisk(room);
    EXPECT_THROW(SavePrintOffsets(program, offsets), platform::FileFailure);
  }
  EXPECT_EQ(ReadFile(file), kOld);
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), {}), 1);
}

TEST_F(Settings, InAFolderThatTakesNoNewFileTheFileItselfIsWritten) {
  WriteFile(file, kOld);
  fs::permissions(file, fs::perms{0666});
  fs::permissions(scratch.Path(), fs::perms{0555});
  const Unprivileged user;
  SavePrintOffsets(program, offsets);
  EXPECT_EQ(ReadFile(file), kNew);
}

}  // namespace
