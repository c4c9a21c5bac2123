/*
 * Writes and reads fixed-width records: each field is a length byte followed by its full width, in
 * the order of one table that both directions share.
 */
#include "tests/support/Records.h"

#include <utility>

namespace {

// The widths add up to 317, and 15 length bytes make the 332 that RecordAt steps by.
constexpr std::pair<const char*, std::size_t> kWidths[] = {
    {"STATO", 1},    {"NUMERO", 6}, {"ESEG1", 23},   {"ESEG2", 23},   {"INTEST1", 34},
    {"INTEST2", 34}, {"VIA", 23},   {"CAP", 5},      {"LOCAL", 17},   {"CCNR", 8},
    {"IMPORTO", 6},  {"CENTES", 2}, {"CAUSAL1", 45}, {"CAUSAL2", 45}, {"IMPLETT", 45}};

}  // namespace

Texts SampleSlip() {
  return {{"CCNR", "12345678"},
          {"IMPORTO", "345"},
          {"CENTES", "67"},
          {"IMPLETT", "#TRECENTOQUARANTACINQUE/67#"},
          {"INTEST1", "Comune di Forl\xEC"},
          {"INTEST2", "Ufficio tributi"},
          {"CAUSAL1", "Tassa rifiuti"},
          {"CAUSAL2", "R&S <b> 5\x80"},
          {"ESEG1", "Niccol\xF2 Rossi"},
          {"ESEG2", "presso Bianchi"},
          {"VIA", "Roma 12"},
          {"CAP", "22063"},
          {"LOCAL", "Cant\xF9"}};
}

Texts Numbered(int number, Texts slip) {
  // Keys already present are left alone by insert, so a slip that brings its own NUMERO keeps it.
  slip.insert({{"STATO", " "}, {"NUMERO", std::to_string(number)}});
  return slip;
}

std::string RecordBytes(const Texts& texts) {
  std::string bytes;
  for (const auto& [name, width] : kWidths) {
    std::string text = texts.contains(name) ? texts.at(name) : "";
    // The length is taken before the padding: "Roma 12" in VIA gives 7, the text and 16 tildes.
    bytes += static_cast<char>(text.size());
    text.resize(width, '~');
    bytes += text;
  }
  return bytes;
}

Texts RecordAt(std::string_view archive, int position) {
  Texts texts;
  // Positions count from 0, so 2 starts at byte 664.
  std::size_t offset = position * std::size_t{332};
  for (const auto& [name, width] : kWidths) {
    const auto length = static_cast<unsigned char>(archive.at(offset));
    if (length > 0) texts[name] = archive.substr(offset + 1, length);
    offset += 1 + width;
  }
  return texts;
}
