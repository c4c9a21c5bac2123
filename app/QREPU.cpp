/*
 * Builds the report once, with its page, its band and the look of its labels. Captions and places
 * are left out, because RiempiReport and PosizionaReport set them before each print or preview.
 */
#include "app/QREPU.h"

#include "app/SlipLayout.h"

using namespace platform;

TQRFM* QRFM = nullptr;

TQRFM::TQRFM() : TForm({}) {
  QREP.Page = {.PaperSize = A4, .Orientation = poLandscape, .TopMargin = 5, .LeftMargin = 5};
  QRBAND.Width = 1085;
  QRBAND.Height = 774;
  // Keeps the table's order, since those two match labels to rows by index.
  for (const slip_layout::Label& label : slip_layout::kLabels) {
    QRBAND.Labels.push_back({.Name = label.Name,
                             .Width = label.Width,
                             .Height = slip_layout::kLabelHeight,
                             .AutoSize = label.Width == slip_layout::kFitsText,
                             .NarrowTo = label.NarrowTo,
                             .Alignment = label.Alignment,
                             .Font = label.Font});
  }
}
