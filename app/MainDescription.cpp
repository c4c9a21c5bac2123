// What the main form is made of, as tables. Places are Left, Top, Width and Height in pixels, from
// the corner of the form or of the group box that a row names.

#include <functional>

#include "app/MainU.h"
#include "app/PrintOffsets.h"

using namespace platform;

namespace {

// The list box at the bottom reaches 505 across and 473 down, so this size just holds it.
constexpr TForm::Description kForm{
    .Caption = u" CONTI CORRENTI POSTALI- Versalino mod.TD123  ad 1 ricevuta v.4 by QZ2011 ",
    .Width = 507,
    .Height = 474,
    .Color = clNavy};

constexpr TFont Regular(TColor color = clWindowText) { return {"MS Sans Serif", 8, false, color}; }
// Takes its typeface from Regular, as kLarge does, so one change there reaches all three.
constexpr TFont Bold(TColor color = clWindowText) { return {Regular().Name, 8, true, color}; }
constexpr TFont kLarge{Regular().Name, 24, true, clWhite};

// A member of the form, and the same name for its control.
template <class Control>
struct Slot {
  // A pointer to member needs no form to exist yet, which lets the tables be constants. Place
  // applies it to the form being built.
  Control* TMainFM::*Member;
  std::string_view Name;
};
// Makes the pointer and the name from the same word, so the two cannot drift apart when a member
// is renamed.
#define NAMED(member) \
  { &TMainFM::member, #member }

using Box = TGroupBox* TMainFM::*;
// A null pointer to member stands for the form itself. It must be compared before use, as Place
// does, and never applied to a form.
constexpr Box kOnForm = nullptr;
constexpr Box kPayer = &TMainFM::GroupBox1;
constexpr Box kPayee = &TMainFM::GroupBox2;
constexpr Box kReason = &TMainFM::GroupBox3;

// Has no parent column, because BuildDecoration puts every group box straight on the form.
struct GroupBoxRow {
  Slot<TGroupBox> Control;
  TGroupBox::Description Description;
};

struct LabelRow {
  Slot<TLabel> Control;
  Box Parent;
  TLabel::Description Description;
};

struct SlipFieldRow {
  Slot<TEdit> Control;
  // The key under which BuildFields enters the edit in slipFields_. Each of kSlipFields needs a
  // row, since SlipField looks it up with at(), which throws for a missing key.
  Field Holds;
  Box Parent;
  TBounds Bounds;
  int Limit;
};

// A read-only edit and the arrows that belong to it, in one row because the arrows are built with
// a reference to the edit.
struct SpinnerRow {
  Slot<TEdit> Buddy;
  TBounds BuddyBounds;
  bool BuddyTabStop;
  Slot<TUpDown> Arrows;
  TUpDown::Description Description;
};

struct ButtonRow {
  Slot<TButton> Control;
  TButton::Description Description;
  // Unbound here; BuildButtons ties it to the form.
  void (TMainFM::*OnClick)(TObject*);
};

constexpr bool kTab = true;
constexpr bool kNoTab = false;

// clang-format off
constexpr GroupBoxRow kGroupBoxes[] = {
    {NAMED(GroupBox2), {{8,  56, 345,  65}, u"INTESTATO A", Bold(clWhite)}},
    {NAMED(GroupBox3), {{8, 125, 345,  65}, u"CAUSALE",     Bold(clWhite)}},
    {NAMED(GroupBox1), {{0, 192, 249, 129}, u"ESEGUITO DA", Bold(clWhite)}},
};

// Label5, Label6 and Label7 are measured from the payer's box. That box starts at 0, 192, so
// Label5 at 16, 72 comes to 16, 264 on the form.
constexpr LabelRow kLabels[] = {
    {NAMED(Label3),  kOnForm, {{  8,   0}, u"€",             kLarge}},
    {NAMED(Label1),  kOnForm, {{ 35,  16}, u"sul C/Cn.",     Bold(clWhite)}},
    {NAMED(Label2),  kOnForm, {{245,  16}, u"di Euro",       Bold(clWhite)}},
    {NAMED(Label25), kOnForm, {{392,  -8}, u",",             kLarge}},
    {NAMED(Label8),  kOnForm, {{ 32,  40}, u"Impor.Lettere", Bold(clWhite)}},
    {NAMED(Label10), kOnForm, {{360,  56}, u"-----Allineamento stampante-----", Regular(clWhite), 137}},
    {NAMED(Label4),  kOnForm, {{408,  77}, u" Correzione verticale",            Regular(clWhite)}},
    {NAMED(Label9),  kOnForm, {{408,  98}, u" Correzione orizzont.",            Regular(clWhite)}},
    {NAMED(Label11), kOnForm, {{312, 198}, u"Numero",        Regular(clWhite)}},
    {NAMED(Label12), kOnForm, {{312, 210}, u"Copie",         Regular(clWhite)}},
    {NAMED(Label5),  kPayer,  {{ 16,  72}, u"Via",           Bold(clWhite)}},
    {NAMED(Label6),  kPayer,  {{ 24,  88}, u"CAP",           Bold(clWhite)}},
    {NAMED(Label7),  kPayer,  {{152,  88}, u"Città",         Bold(clWhite)}},
};

// The limits stay within the widths of kRecordLayout, except for IMPLETT: 50 here against 45 in
// the record. Longer words come back cut from the archive, and are written afresh before a print.
// Keep the others within their widths, because TArchivioRec::Set cuts without notice.
constexpr SlipFieldRow kSlipFieldRows[] = {
    //                                                            limit
    {NAMED(CCNR),    Field::CCNR,    kOnForm, { 96,   8,  81, 21},  8},
    {NAMED(IMPORTO), Field::IMPORTO, kOnForm, {304,   8,  81, 21},  5},
    {NAMED(CENTES),  Field::CENTES,  kOnForm, {408,   8,  41, 21},  2},
    {NAMED(IMPLETT), Field::IMPLETT, kOnForm, {112,  32, 337, 21}, 50},
    {NAMED(INTEST1), Field::INTEST1, kPayee,  {  8,  16, 330, 21}, 34},
    {NAMED(INTEST2), Field::INTEST2, kPayee,  {  8,  40, 330, 21}, 34},
    {NAMED(CAUSAL1), Field::CAUSAL1, kReason, {  8,  16, 330, 21}, 45},
    {NAMED(CAUSAL2), Field::CAUSAL2, kReason, {  8,  40, 329, 21}, 45},
    {NAMED(ESEG1),   Field::ESEG1,   kPayer,  {  8,  16, 233, 21}, 23},
    {NAMED(ESEG2),   Field::ESEG2,   kPayer,  {  8,  40, 233, 21}, 23},
    {NAMED(VIA),     Field::VIA,     kPayer,  { 40,  64, 201, 21}, 23},
    {NAMED(CAP),     Field::CAP,     kPayer,  {  8, 104,  57, 21},  5},
    {NAMED(LOCAL),   Field::LOCAL,   kPayer,  { 88, 104, 153, 21}, 17},
};

// The first values of Edit1 and Edit2 last only until FormActivate puts in the texts of the
// settings file. Edit3 is not in that file and starts at 1 copy.
constexpr SpinnerRow kSpinners[] = {
    //                                                                            min  max step first
    {NAMED(Edit1), {359,  73, 30, 21}, kNoTab, NAMED(UpDown1), {{389,  73, 16, 21}, 0, 450, 5, kDefaultVerticalOffset}},
    {NAMED(Edit2), {359,  97, 30, 21}, kNoTab, NAMED(UpDown2), {{389,  97, 16, 21}, 0,  50, 2, kDefaultHorizontalOffset}},
    {NAMED(Edit3), {262, 200, 33, 21}, kTab,   NAMED(UpDown3), {{295, 200, 16, 21}, 1, 100, 1, 1}},
};

// A row's position here does not decide where Tab goes; the constructor's SetTabOrder does.
constexpr ButtonRow kButtons[] = {
    {NAMED(NUOVOBTN),    {{262, 229,  75, 26}, u"NUOVO",     Bold(),       kTab},   &TMainFM::NUOVOBTNClick},
    {NAMED(MostraBtn),   {{262, 261,  75, 26}, u"MOSTRA",    Bold(clLime), kNoTab}, &TMainFM::MostraBtnClick},
    {NAMED(SalvaBtn),    {{262, 293,  75, 26}, u"SALVA",     Bold(clLime), kNoTab}, &TMainFM::SalvaBtnClick},
    {NAMED(ModificaBtn), {{430, 229,  75, 26}, u"MODIFICA",  Bold(clLime), kNoTab}, &TMainFM::ModificaBtnClick},
    {NAMED(Cancellabtn), {{430, 261,  75, 26}, u"CANCELLA",  Bold(clRed),  kNoTab}, &TMainFM::CancellabtnClick},
    {NAMED(ChiudiBtn),   {{430, 293,  75, 26}, u"CHIUDI",    Bold(clLime), kNoTab}, &TMainFM::ChiudiBtnClick},
    {NAMED(PreviewBtn),  {{360, 170, 145, 25}, u"PREVIEW",   Bold(),       kTab},   &TMainFM::PreviewBtnClick},
    {NAMED(StampaBtn),   {{360, 200, 145, 25}, u"STAMPA",    Bold(clLime), kTab},   &TMainFM::StampaBtnClick},
    {NAMED(ResetBtn),    {{360, 128,  70, 17}, u"Reset",     Regular(),    kNoTab}, &TMainFM::ResetBtnClick},
    {NAMED(Salvaallbtn), {{434, 128,  70, 17}, u"Salva",     Regular(),    kNoTab}, &TMainFM::SalvaallbtnClick},
    {NAMED(INFOBTN),     {{455,  13,  45, 35}, u"INFO .PDF", Bold(clRed),  kNoTab}, &TMainFM::INFOBTNClick},
};
// clang-format on

template <class Control, class... Arguments>
Control& Place(TMainFM& form, Slot<Control> slot, Box box, Arguments&&... arguments) {
  // The cast gives both branches the type TControl&; a form and a group box have no common type of
  // their own. A box must already have been placed, or this dereferences a null pointer.
  TControl& parent = box == kOnForm ? static_cast<TControl&>(form) : *(form.*box);
  // Fills in the form's member, so a later step can use the control by its name.
  form.*slot.Member = form.Add<Control>(slot.Name, parent, std::forward<Arguments>(arguments)...);
  return *(form.*slot.Member);
}

}  // namespace

// The order of the steps matters. BuildDecoration makes the group boxes that BuildFields uses as
// parents, and BindEvents and SetTabOrder use controls that the earlier steps have made.
TMainFM::TMainFM() : TForm(kForm) {
  SetName("MainFM");
  BuildDecoration();
  BuildFields();
  BuildButtons();
  BuildListAndClock();
  BindEvents();

  // Those that are no tab stops can be clicked, and Tab then goes on from their place here.
  SetTabOrder({CCNR,        IMPORTO,    CENTES,   INTEST1,  INTEST2,   CAUSAL1,
               CAUSAL2,     ESEG1,      ESEG2,    VIA,      CAP,       LOCAL,
               StampaBtn,   ChiudiBtn,  ListBox1, SalvaBtn, MostraBtn, ModificaBtn,
               Cancellabtn, IMPLETT,    INFOBTN,  Edit1,    Edit2,     ResetBtn,
               Salvaallbtn, PreviewBtn, EditC,    Edit3,    NUOVOBTN});
}

void TMainFM::BuildDecoration() {
  // Group boxes come before labels, because some labels lie on one.
  for (const GroupBoxRow& row : kGroupBoxes) Place(*this, row.Control, kOnForm, row.Description);
  for (const LabelRow& row : kLabels) Place(*this, row.Control, row.Parent, row.Description);
  Panel1 = Add<TPanel>("Panel1", *this, TBounds{360, 154, 145, 5});
}

void TMainFM::BuildFields() {
  for (const SlipFieldRow& row : kSlipFieldRows) {
    const bool words = row.Holds == Field::IMPLETT;  // the program writes them, never the user
    // RiempiRecord, CaricaRecord and the report reach the edits by Field through this map.
    slipFields_[row.Holds] = &Place(*this, row.Control, row.Parent,
                                    TEdit::Description{.Bounds = row.Bounds,
                                                       .Font = Bold(clBlack),
                                                       .Limit = row.Limit,
                                                       .ReadOnly = words,
                                                       .Capitals = words,
                                                       .TabStop = !words});
  }
  // Goes through slipFields_ for every field of the slip, so it has to wait until the loop has
  // filled the map.
  SetStartingTexts();

  for (const SpinnerRow& row : kSpinners) {
    // Read-only keeps typed text out of these edits, whose texts are turned into numbers when a
    // slip is printed.
    const TEdit::Description buddy{
        .Bounds = row.BuddyBounds, .Font = Bold(), .ReadOnly = true, .TabStop = row.BuddyTabStop};
    // The inner Place runs first, since its result is an argument of the outer one: the edit
    // exists before its arrows.
    Place(*this, row.Arrows, kOnForm, Place(*this, row.Buddy, kOnForm, buddy), row.Description);
  }

  // Needed although hidden: FormActivate and SalvaallbtnClick use it without a check for null.
  EditC = Add<TEdit>("EditC", *this, TEdit::Description{{352, 232, 41, 21}, Regular()});
  EditC->SetVisible(false);
}

void TMainFM::BuildButtons() {
  for (const ButtonRow& row : kButtons) {
    // Binds only the form, and leaves the sender to be passed at each click. The binding holds a
    // plain pointer to the form, so it must not outlive it.
    Place(*this, row.Control, kOnForm, row.Description).OnClick =
        std::bind_front(row.OnClick, this);
  }
  INFOBTN->SetHint("Informazioni in PDF");
  INFOBTN->SetShowHint(true);
}

void TMainFM::BuildListAndClock() {
  // The 3000 pixels of scroll width, against a box of 505, leave room to reach the end of long
  // lines.
  ListBox1 = Add<TListBox>("ListBox1", *this,
                           TListBox::Description{.Bounds = {0, 328, 505, 145},
                                                 .Font = Bold(clNavy),
                                                 .Color = clBtnFace,
                                                 .ScrollWidth = 3000});

  Clock1 = Add<TClock>("Clock1", *this);
  // These 66 pixels lie between the two columns of buttons, which end at 337 and begin again at
  // 430.
  Clock1->SetLeft(352);
  Clock1->SetTop(248);
  Clock1->SetWidth(66);
  Clock1->SetHeight(66);
  Clock1->SetClkArrowColor(clMaroon);
  Clock1->SetClkFaceColor(cl3DDkShadow);
  Clock1->SetSecArrow(true);
}

// Runs inside the constructor, so the form's own events have their handlers before any code
// outside can raise them.
void TMainFM::BindEvents() {
  OnCreate = std::bind_front(&TMainFM::FormCreate, this);
  OnShow = std::bind_front(&TMainFM::FormShow, this);
  OnActivate = std::bind_front(&TMainFM::FormActivate, this);
  OnClose = std::bind_front(&TMainFM::FormClose, this);
  CCNR->OnKeyPress = std::bind_front(&TMainFM::CCNRKeyPress, this);
  IMPORTO->OnKeyPress = std::bind_front(&TMainFM::IMPORTOKeyPress, this);
  CENTES->OnKeyPress = std::bind_front(&TMainFM::CENTESKeyPress, this);
  CAP->OnKeyPress = std::bind_front(&TMainFM::CAPKeyPress, this);
  // INTEST1 comes right after CENTES in the tab order, so entering it means that the amount has
  // been passed. INTEST1Enter then writes the words; moving either field in that order would
  // change when they appear.
  INTEST1->OnEnter = std::bind_front(&TMainFM::INTEST1Enter, this);
  ListBox1->OnClick = std::bind_front(&TMainFM::ListBox1Click, this);
}
