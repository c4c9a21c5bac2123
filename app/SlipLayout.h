// Where each text of the slip is printed. The pre-printed form has a left and a right part, which
// repeat the same data: names that end in 1 and 2 are on the left, in 11 and 12 on the right.
#pragma once

#include <array>
#include <string_view>

#include "app/Record.h"
#include "platform/Graphics.h"

namespace slip_layout {

using platform::taLeftJustify;
using platform::taRightJustify;

// The workstation provides "Spaziato", whose pitch matches the boxes of the form.
inline constexpr platform::TFont kSpaziato{
    .Name = "Spaziato", .Points = 10, .Bold = true, .FixedPitch = true};
inline constexpr platform::TFont kArial{.Name = "Arial", .Points = 10, .Bold = true};

inline constexpr int kLabelHeight = 17;
inline constexpr int kFitsText = 0;

// Words that are cut would state another amount, so on both parts long ones are narrowed to the
// left part's box.
inline constexpr int kWordsWidth = 377;

// Pixels at 96 per inch from the page's margins, before the print offsets are added.
struct Label {
  std::string_view Name;
  Field Text;
  int Top, Left, Width;
  platform::TAlignment Alignment;
  platform::TFont Font;
  int NarrowTo = 0;
};

// In the order of printing: a label's white box covers what came before it.
// clang-format off
inline constexpr std::array<Label, 26> kLabels = {{
    // name         text            top  left      width
    {"QRCCNR1",     Field::CCNR,      3,  102,       138, taLeftJustify,  kSpaziato},
    {"QRIMP1",      Field::IMPORTO,   3,  280,       137, taRightJustify, kSpaziato},
    {"QRCENT1",     Field::CENTES,    3,  416,        41, taLeftJustify,  kSpaziato},
    {"QRCCNR11",    Field::CCNR,      3,  604, kFitsText, taLeftJustify,  kSpaziato},
    {"QRIMP11",     Field::IMPORTO,   3,  903,       137, taRightJustify, kSpaziato},
    {"QRCENT11",    Field::CENTES,    3, 1041,        40, taLeftJustify,  kSpaziato},
    {"QRIMPLETT1",  Field::IMPLETT,  27,   86,       377, taLeftJustify,  kArial, kWordsWidth},
    {"QRIMPLETT11", Field::IMPLETT,  27,  654, kFitsText, taLeftJustify,  kArial, kWordsWidth},
    {"QRINTEST1",   Field::INTEST1,  59,   30, kFitsText, taLeftJustify,  kArial},
    {"QRINTEST11",  Field::INTEST1,  59,  501, kFitsText, taLeftJustify,  kSpaziato},
    {"QRINTEST2",   Field::INTEST2,  79,   30, kFitsText, taLeftJustify,  kArial},
    {"QRINTEST12",  Field::INTEST2,  79,  501, kFitsText, taLeftJustify,  kSpaziato},
    {"QRCAUS1",     Field::CAUSAL1, 107,   30, kFitsText, taLeftJustify,  kArial},
    {"QRCAUS2",     Field::CAUSAL2, 131,   30, kFitsText, taLeftJustify,  kArial},
    {"QRCAUS11",    Field::CAUSAL1, 113,  501, kFitsText, taLeftJustify,  kArial},
    {"QRCAUS12",    Field::CAUSAL2, 131,  501, kFitsText, taLeftJustify,  kArial},
    {"QRESEG1",     Field::ESEG1,   165,   34, kFitsText, taLeftJustify,  kArial},
    {"QRESEG2",     Field::ESEG2,   182,   34, kFitsText, taLeftJustify,  kArial},
    {"QRESEG11",    Field::ESEG1,   165,  684, kFitsText, taLeftJustify,  kSpaziato},
    {"QRESEG12",    Field::ESEG2,   184,  684, kFitsText, taLeftJustify,  kSpaziato},
    {"QRVIA1",      Field::VIA,     208,   54, kFitsText, taLeftJustify,  kArial},
    {"QRCAP1",      Field::CAP,     229,   54, kFitsText, taLeftJustify,  kArial},
    {"QRLOC1",      Field::LOCAL,   251,   54, kFitsText, taLeftJustify,  kArial},
    {"QRVIA11",     Field::VIA,     214,  684, kFitsText, taLeftJustify,  kSpaziato},
    {"QRCAP11",     Field::CAP,     244,  684,        89, taLeftJustify,  kSpaziato},
    {"QRLOC11",     Field::LOCAL,   244,  782, kFitsText, taLeftJustify,  kSpaziato},
}};
// clang-format on

}  // namespace slip_layout
