// The main form: the program's one window, with a member for each control and a method for each
// event. MainDescription.cpp says what the controls look like, MainU.cpp what the events do.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/Record.h"
#include "clock/CClock.h"
#include "platform/Button.h"
#include "platform/Decoration.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/UpDown.h"

class TMainFM : public platform::TForm {
  using TObject = platform::TObject;

 public:
  TMainFM();

  // The form keeps no copy of the slip: these fields are the slip.
  platform::TEdit& SlipField(Field field) const { return *slipFields_.at(field); }

  // Owned by the form.
  platform::TEdit *CCNR{}, *IMPORTO{}, *CENTES{}, *IMPLETT{}, *INTEST1{}, *INTEST2{}, *CAUSAL1{},
      *CAUSAL2{}, *ESEG1{}, *ESEG2{}, *VIA{}, *CAP{}, *LOCAL{};
  platform::TEdit* Edit1{};  // the vertical print offset
  platform::TEdit* Edit2{};  // the horizontal print offset
  platform::TEdit* Edit3{};  // the number of copies
  platform::TEdit* EditC{};  // never shown; it only travels through the settings file
  platform::TUpDown *UpDown1{}, *UpDown2{}, *UpDown3{};
  platform::TButton *NUOVOBTN{}, *MostraBtn{}, *SalvaBtn{}, *ModificaBtn{}, *Cancellabtn{},
      *ChiudiBtn{}, *PreviewBtn{}, *StampaBtn{}, *ResetBtn{}, *Salvaallbtn{}, *INFOBTN{};
  platform::TGroupBox *GroupBox1{}, *GroupBox2{}, *GroupBox3{};
  platform::TLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{},
      *Label8{}, *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label25{};
  platform::TPanel* Panel1{};
  platform::TListBox* ListBox1{};
  TClock* Clock1{};

  // The form's life.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender);
  void ChiudiBtnClick(TObject* Sender);
  void AppException(TObject* Sender, const std::exception& Failure);

  // Filling in a slip.
  void CCNRKeyPress(TObject* Sender, char& Key);
  void IMPORTOKeyPress(TObject* Sender, char& Key);
  void CENTESKeyPress(TObject* Sender, char& Key);
  void CAPKeyPress(TObject* Sender, char& Key);
  void INTEST1Enter(TObject* Sender);
  void NUOVOBTNClick(TObject* Sender);
  void INFOBTNClick(TObject* Sender);

  // The archive.
  void SalvaBtnClick(TObject* Sender);
  void MostraBtnClick(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void ModificaBtnClick(TObject* Sender);
  void CancellabtnClick(TObject* Sender);

  // Aligning and printing.
  void ResetBtnClick(TObject* Sender);
  void SalvaallbtnClick(TObject* Sender);
  void StampaBtnClick(TObject* Sender);
  void PreviewBtnClick(TObject* Sender);

 private:
  void BuildDecoration();
  void BuildFields();
  void BuildButtons();
  void BuildListAndClock();
  void BindEvents();

  void SetStartingTexts();
  void RiempiRecord() const;
  void CaricaRecord();
  void SvuotaCampi();
  std::string SelectedKey() const;
  void RewriteSelectedRecord(const std::function<void()>& change);
  void ShowRecordButtons(bool shown);
  void BringWordsIntoLine();

  std::map<Field, platform::TEdit*> slipFields_;
};

extern TMainFM* MainFM;

// Opens a document with the desktop's viewer. When it cannot, nothing happens.
void ApriDocumento(std::string_view name);

// Copy the slip into the report's labels, and place them at the print offsets.
void RiempiReport();
void PosizionaReport();
