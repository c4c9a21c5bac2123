#include "platform/IniFile.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // some editors put one first

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return Trim(line);
}

// Where a key stands twice, the first one counts.
auto Find(auto& entries, std::string_view section, std::string_view key) {
  return std::ranges::find_if(entries, [&](const auto& entry) {
    return ToCapitals(entry.Section) == ToCapitals(section) &&
           ToCapitals(entry.Key) == ToCapitals(key);
  });
}

}  // namespace

TIniFile::TIniFile(const std::filesystem::path& path) {
  const std::string content = File::ReadWhole(path).value_or("");
  std::string_view rest = content;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

  std::string section;
  while (!rest.empty()) {
    const std::string_view line = TakeLine(rest);
    const std::size_t equals = line.find('=');
    if (line.starts_with('[')) {
      section = Trim(line.substr(1, line.find(']') - 1));
    } else if (equals != std::string_view::npos && !line.starts_with(';')) {
      entries_.push_back({section, std::string(Trim(line.substr(0, equals))),
                          std::string(Trim(line.substr(equals + 1)))});
    }
  }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  const auto entry = Find(entries_, section, key);
  return entry == entries_.end() ? std::string(fallback) : entry->Value;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (const auto entry = Find(entries_, section, key); entry != entries_.end()) {
    entry->Value = value;
  } else {
    entries_.push_back({std::string(section), std::string(key), std::string(value)});
  }
}

void TIniFile::SaveAs(const std::filesystem::path& path) const {
  std::string content;
  std::string_view section;
  for (const Entry& entry : entries_) {
    if (entry.Section != section) content += "[" + entry.Section + "]\r\n";
    section = entry.Section;
    content += entry.Key + "=" + entry.Value + "\r\n";
  }
  File::ReplaceWhole(path, content);
}

}  // namespace platform
