// Makes a key that is held on a button, or as a button's shortcut, count as one press. Its repeats
// would run the command again, or type into the field to which the command has moved the focus.
// Keys held in fields and lists repeat as usual.
#pragma once

class QApplication;

namespace platform::qt {

// For as long as the application lives.
void WatchHeldKeys(QApplication& application);

}  // namespace platform::qt
