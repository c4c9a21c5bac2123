// Settings in ini format, as Windows workstations write them: any line ending, names in any case,
// blanks around "=". A value is a plain text; commas, quotes and backslashes mean nothing in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TIniFile {
 public:
  // Holds no settings.
  TIniFile() = default;

  // A missing file holds no settings; one that cannot be read is a failure.
  explicit TIniFile(const std::filesystem::path& path);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

  // Keys are saved in the order in which they were first written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Replaces the whole file; after a failure the old one is still there.
  void SaveAs(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::string Section, Key, Value;
  };

  std::vector<Entry> entries_;
};

}  // namespace platform
