#include "app/MainU.h"

#include <array>
#include <cstdint>

#include "app/AmountInWords.h"
#include "app/Archive.h"
#include "app/PrintOffsets.h"
#include "app/QREPU.h"
#include "app/RigaElenco.h"
#include "app/SlipLayout.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Time.h"

using namespace platform;

TMainFM* MainFM = nullptr;

namespace {

// The one open archive, and the one buffer that all its operations share.
Archive Archivio;
TArchivioRec RecArchivio;

bool Confirmed(std::string_view question) {
  return MessageDialog(question, DialogType::Confirmation, {Answer::Ok, Answer::Cancel}) ==
         Answer::Ok;
}

// Backspace is refused like any other character; Delete erases.
void AcceptOnlyDigits(char& key) {
  if (key >= '0' && key <= '9') return;
  key = '\0';
  MessageDialog("Accetto solo valori numerici !!", DialogType::Plain, {Answer::Ok});
}

}  // namespace

// ---- The form's life ----

// Without an archive this stops at its first step, and every failure of the run is then shown
// with its own text.
void TMainFM::FormCreate(TObject*) {
  Archivio.OpenOrCreate("salvato.data");
  ShowRecordButtons(false);
  Application().OnException = std::bind_front(&TMainFM::AppException, this);
}

void TMainFM::FormShow(TObject*) {
  SetWindowLongA(*INFOBTN, GetWindowLongA(*INFOBTN) | kMultiLineCaption);
}

// Runs at start-up and after each print and preview, so unsaved offsets serve only once.
void TMainFM::FormActivate(TObject*) {
  CCNR->SetFocus();
  MostraBtn->Click();
  const PrintOffsets offsets = LoadPrintOffsets(Application().ProgramPath());
  Edit1->SetText(offsets.CorrezioneVerticale);
  Edit2->SetText(offsets.CorrezioneOrizzontale);
  EditC->SetText(offsets.Hidden);
}

void TMainFM::FormClose(TObject*) {
  Archivio.Close();
  Application().Terminate();
}

// The archive need not be closed: every record written is already on the disk.
void TMainFM::ChiudiBtnClick(TObject*) {
  if (Confirmed("Volete terminare il programma ?")) {
    Application().Terminate();
  } else {
    CCNR->SetFocus();
  }
}

void TMainFM::AppException(TObject*, const std::exception&) {
  MessageDialog("E' stato commesso un errore !\rChiudere e riavviare il programma",
                DialogType::Error, {Answer::Ok});
}

// ---- Filling in a slip ----

// An account number may hold any character.
void TMainFM::CCNRKeyPress(TObject*, char&) {}

void TMainFM::IMPORTOKeyPress(TObject*, char& Key) { AcceptOnlyDigits(Key); }

void TMainFM::CENTESKeyPress(TObject*, char& Key) { AcceptOnlyDigits(Key); }

void TMainFM::CAPKeyPress(TObject*, char& Key) { AcceptOnlyDigits(Key); }

// An amount that the user has passed over is emptied, so that it can be filled in by hand.
void TMainFM::INTEST1Enter(TObject*) {
  if (IsUntouchedAmount(IMPORTO->Text(), CENTES->Text())) {
    IMPORTO->SetText("");
    CENTES->SetText("");
  }
  IMPLETT->SetText(AmountInWords(IMPORTO->Text(), CENTES->Text()));
}

void TMainFM::NUOVOBTNClick(TObject*) {
  SetStartingTexts();
  CCNR->SetFocus();
}

void TMainFM::SetStartingTexts() {
  for (const Field field : kSlipFields) SlipField(field).SetText("");
  IMPORTO->SetText(kUntouchedFigure);
  CENTES->SetText(kUntouchedFigure);
}

void TMainFM::INFOBTNClick(TObject*) { ApriDocumento("leggimiprima_v4.pdf"); }

void ApriDocumento(std::string_view name) {
  std::array<char, 801> terminated{};
  name.copy(terminated.data(), terminated.size() - 1);
  ShellExecuteA(terminated.data());
}

// ---- The archive ----

// The form is emptied only after the write, so a failure leaves the slip on it.
void TMainFM::SalvaBtnClick(TObject*) {
  if (Confirmed("Volete salvare i dati ?")) {
    RecArchivio.Set(Field::STATO, TArchivioRec::kLive);
    RiempiRecord();
    Archivio.Append(RecArchivio);
    SvuotaCampi();
  } else {
    ESEG1->SetFocus();
  }
  ShowRecordButtons(false);
}

void TMainFM::MostraBtnClick(TObject*) {
  ListBox1->Clear();
  Archivio.Scan(RecArchivio, [this] {
    if (!RecArchivio.IsDeleted()) ListBox1->Add(RigaElenco(RecArchivio).Text());
  });
  ShowRecordButtons(false);
}

// Searches by number and not by position, so a misplaced record can still be recalled.
void TMainFM::ListBox1Click(TObject*) {
  ShowRecordButtons(true);
  const std::string key = SelectedKey();
  Archivio.Scan(RecArchivio, [&] {
    if (RecArchivio.Get(Field::NUMERO) == key) CaricaRecord();
  });
}

void TMainFM::ModificaBtnClick(TObject*) {
  RewriteSelectedRecord([this] { RiempiRecord(); });
}

void TMainFM::CancellabtnClick(TObject*) {
  if (MessageDialog("ATTENZIONE, siete sicuri di voler\r cancellare questo record ?",
                    DialogType::Information, {Answer::Yes, Answer::No}) == Answer::Yes) {
    RewriteSelectedRecord([] { RecArchivio.Set(Field::STATO, TArchivioRec::kDeleted); });
  } else {
    CCNR->SetFocus();
  }
}

// A record that does not carry the line's number is another slip, and is left alone.
void TMainFM::RewriteSelectedRecord(const std::function<void()>& change) {
  const std::string key = SelectedKey();
  const auto position = ToInteger<std::int32_t>(key);
  Archivio.Read(position, RecArchivio);
  if (RecArchivio.Get(Field::NUMERO) == key) {
    change();
    Archivio.Write(position, RecArchivio);
    SvuotaCampi();
  }
  ShowRecordButtons(false);
}

void TMainFM::RiempiRecord() const {
  for (const Field field : kSlipFields) RecArchivio.Set(field, SlipField(field).Text());
}

void TMainFM::CaricaRecord() {
  for (const Field field : kSlipFields) SlipField(field).SetText(RecArchivio.Get(field));
}

void TMainFM::SvuotaCampi() {
  for (const Field field : kSlipFields) SlipField(field).SetText("");
  ListBox1->Clear();
}

std::string TMainFM::SelectedKey() const {
  return std::string(RigaElenco::KeyOf(ListBox1->Line(ListBox1->SelectedIndex())));
}

void TMainFM::ShowRecordButtons(bool shown) {
  ModificaBtn->SetVisible(shown);
  Cancellabtn->SetVisible(shown);
}

// ---- Aligning and printing ----

void TMainFM::ResetBtnClick(TObject*) {
  Edit1->SetText(std::to_string(kDefaultVerticalOffset));
  Edit2->SetText(std::to_string(kDefaultHorizontalOffset));
}

void TMainFM::SalvaallbtnClick(TObject*) {
  SavePrintOffsets(Application().ProgramPath(), {Edit1->Text(), Edit2->Text(), EditC->Text()});
}

void TMainFM::StampaBtnClick(TObject*) {
  BringWordsIntoLine();
  RiempiReport();
  PosizionaReport();
  QRFM->QREP.PrinterSettings.Copies = ToInteger<std::int32_t>(Edit3->Text());
  Sleep(100);
  QRFM->QREP.Print();
}

void TMainFM::PreviewBtnClick(TObject*) {
  BringWordsIntoLine();
  RiempiReport();
  PosizionaReport();
  QRFM->QREP.Preview();
}

// The words may be those of an earlier amount, or come cut from the archive. On paper they must
// match the figures. A slip that has no words gets none.
void TMainFM::BringWordsIntoLine() {
  if (IMPLETT->Text().empty()) return;
  IMPLETT->SetText(AmountInWordsOrEmpty(IMPORTO->Text(), CENTES->Text()));
}

void RiempiReport() {
  for (std::size_t i = 0; i < slip_layout::kLabels.size(); ++i) {
    QRFM->QRBAND.Labels[i].Caption = MainFM->SlipField(slip_layout::kLabels[i].Text).Text();
  }
}

// An offset has at most 32 bits and the sums have 64, so none overflows.
void PosizionaReport() {
  std::vector<TQRLabel>& labels = QRFM->QRBAND.Labels;

  const std::int64_t CorrezioneVerticale = ToInteger<std::int32_t>(MainFM->Edit1->Text());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i].Top = CorrezioneVerticale + slip_layout::kLabels[i].Top;
  }

  const std::int64_t CorrezioneOrizzontale = ToInteger<std::int32_t>(MainFM->Edit2->Text());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i].Left = CorrezioneOrizzontale + slip_layout::kLabels[i].Left;
  }
}
