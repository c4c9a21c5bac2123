#include "app/RigaElenco.h"

#include <cstring>

namespace {

struct Piece {
  Field Text;
  std::string_view Separator;  // follows the text
};

constexpr Piece kPieces[] = {
    {Field::NUMERO, " "},   {Field::CCNR, "  "},   {Field::INTEST1, "  "}, {Field::INTEST2, "  "},
    {Field::CAUSAL1, "  "}, {Field::CAUSAL2, " "}, {Field::IMPORTO, ","},  {Field::CENTES, "  "},
    {Field::ESEG1, " "},    {Field::ESEG2, " "},   {Field::VIA, "  "},     {Field::CAP, "  "},
    {Field::LOCAL, "  "},   {Field::IMPLETT, ""},
};

constexpr std::size_t LongestLine() {
  std::size_t length = 0;
  for (const Piece& piece : kPieces) length += LayoutOf(piece.Text).Width + piece.Separator.size();
  return length;
}
static_assert(LongestLine() == RigaElenco::kMaxLength);

}  // namespace

RigaElenco::RigaElenco(const TArchivioRec& record) {
  char* end = characters_.data();
  // Each text is copied at its full width, and the next piece then covers the leftovers. Unrolled,
  // those are moves of known size, several times cheaper than copying by length.
#pragma GCC unroll 16
  for (const Piece& piece : kPieces) {
    const std::string_view text = record.Get(piece.Text);
    std::memcpy(end, text.data(), LayoutOf(piece.Text).Width);
    end += text.size();
    end += piece.Separator.copy(end, piece.Separator.size());
  }
  length_ = end - characters_.data();
}
