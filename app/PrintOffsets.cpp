/*
 * Carries the offset texts between a PrintOffsets and the settings file. Loading and saving walk
 * the same table of keys, so each text comes back from the key it was saved under.
 */
#include "app/PrintOffsets.h"

#include <string_view>

#include "platform/IniFile.h"

namespace {

constexpr std::string_view kSection = "ALLINEA";

struct Key {
  std::string_view Name;
  // Says which member a key belongs to, so one row serves both directions and a new setting needs
  // only a new row.
  std::string PrintOffsets::*Value;
};

constexpr Key kKeys[] = {
    {"EDITC", &PrintOffsets::Hidden},
    {"EDIT1", &PrintOffsets::CorrezioneVerticale},
    {"EDIT2", &PrintOffsets::CorrezioneOrizzontale},
};

std::filesystem::path SettingsPath(const std::filesystem::path& programPath) {
  return programPath.parent_path() / "Allinea.ini";
}

}  // namespace

PrintOffsets LoadPrintOffsets(const std::filesystem::path& programPath) {
  const platform::TIniFile settings(SettingsPath(programPath));
  PrintOffsets offsets;
  for (const Key& key : kKeys) offsets.*key.Value = settings.ReadString(kSection, key.Name, "0");
  return offsets;
}

void SavePrintOffsets(const std::filesystem::path& programPath, const PrintOffsets& offsets) {
  // Starts empty instead of from the existing file, so other entries are not carried over.
  platform::TIniFile settings;
  for (const Key& key : kKeys) settings.WriteString(kSection, key.Name, offsets.*key.Value);
  settings.SaveAs(SettingsPath(programPath));
}
