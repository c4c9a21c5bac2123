// The report form. It is never shown: it holds the report through which a slip is printed.
#pragma once

#include "platform/Form.h"
#include "platform/Report.h"

class TQRFM : public platform::TForm {
 public:
  TQRFM();

  platform::TQuickRep QREP;

  // Its labels are those of slip_layout::kLabels, one for one.
  platform::TQRBand& QRBAND = QREP.Band;
};

extern TQRFM* QRFM;
