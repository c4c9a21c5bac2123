// One line of the archive list: a record's number, then its texts as stored.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/Record.h"

class RigaElenco {
 public:
  static constexpr std::size_t kMaxLength = 337;

  explicit RigaElenco(const TArchivioRec& record);

  std::string_view Text() const { return {characters_.data(), length_}; }

  // The text before the first blank: the NUMERO by which a line leads back to its record.
  static std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find(' ')); }

 private:
  std::array<char, kMaxLength> characters_;  // not a string: a listing builds a million of these
  std::size_t length_ = 0;
};
