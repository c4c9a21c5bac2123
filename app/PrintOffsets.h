// The two print offsets and their settings file, "Allinea.ini" next to the program. They are kept
// as texts, unchecked, and become numbers only when a slip is laid out.
#pragma once

#include <filesystem>
#include <string>

// Pixels of the report, down and to the right.
inline constexpr int kDefaultVerticalOffset = 15;
inline constexpr int kDefaultHorizontalOffset = 20;

struct PrintOffsets {
  std::string CorrezioneVerticale;
  std::string CorrezioneOrizzontale;
  std::string Hidden;  // has no use, but existing files hold it and get it back

  bool operator==(const PrintOffsets&) const = default;
};

// Whatever is missing, the file included, reads as "0" and not as the default.
PrintOffsets LoadPrintOffsets(const std::filesystem::path& programPath);

// The file then holds these three texts and nothing else.
void SavePrintOffsets(const std::filesystem::path& programPath, const PrintOffsets& offsets);
