// The road from a report to the print system.
#pragma once

#include "platform/Report.h"

namespace platform::qt {

// See TQuickRep::Print.
void PrintReport(const TQuickRep& report);

}  // namespace platform::qt
