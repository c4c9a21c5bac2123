// A one-page report of positioned text labels, which can be printed and previewed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Events.h"
#include "platform/Graphics.h"

namespace platform {

// One line of text in a box that is filled first. Lengths are pixels at 96 per inch, whatever the
// screen or the printer, from the band's top-left corner.
struct TQRLabel {
  std::string_view Name;
  std::string Caption;
  std::int64_t Left = 0, Top = 0;  // wide enough for the sum of any two 32-bit numbers
  int Width = 0, Height = 0;
  bool AutoSize = true;  // the box is as wide as the caption; otherwise only what fits is printed
  int NarrowTo = 0;      // unless 0, a wider caption is printed whole, narrowed to this width
  TAlignment Alignment = taLeftJustify;
  TFont Font;
  TColor Color = clWhite;
};

// Printed once, at the page's top and left margins. It does not clip its labels.
struct TQRBand {
  int Width = 0, Height = 0;  // pixels
  TColor Color = clWhite;
  std::vector<TQRLabel> Labels;  // in the order of printing
};

// Millimetres.
struct TPaperSize {
  double ShortSide = 0, LongSide = 0;
};

inline constexpr TPaperSize A4{210, 297};

enum TOrientation { poPortrait, poLandscape };

// Millimetres; the margins are measured from the paper's edge.
struct TReportPage {
  TPaperSize PaperSize = A4;
  TOrientation Orientation = poPortrait;
  double TopMargin = 0, LeftMargin = 0;

  double Width() const {
    return Orientation == poPortrait ? PaperSize.ShortSide : PaperSize.LongSide;
  }
  double Length() const {
    return Orientation == poPortrait ? PaperSize.LongSide : PaperSize.ShortSide;
  }
};

class TQuickRep : public TObject {
 public:
  // Hands the page, one-sided and unscaled, to the default printer or else the only one, behind
  // the progress window. With no printer at all nothing happens. Several printers with no default
  // among them, and a job that the print system does not take whole, are a PrintFailure. After
  // that, or after "Cancel", no job stays queued.
  void Print();

  // Opens the preview window and handles the program's events until that window closes or the
  // application ends. While the window is open, a further call shows the new page in it and
  // returns at once.
  void Preview();

  TReportPage Page;
  TQRBand Band;
  struct {
    int Copies = 1;
  } PrinterSettings;

 private:
  class PreviewWindow;

  PreviewWindow* preview_ = nullptr;
};

}  // namespace platform
