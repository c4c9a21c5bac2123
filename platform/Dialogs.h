// Modal message dialogs, centred on the screen and the same on every desktop. Timers and repaints
// go on while one is open.
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

// Decides the title and the icon. A plain dialog has the application's title and no icon.
enum class DialogType { Plain, Error, Information, Confirmation };

enum class Answer { Ok, Cancel, Yes, No };

// "\r" in the text starts a new line. The first button answers Enter and the last one Esc; the
// close box answers Cancel even where there is no such button.
Answer MessageDialog(std::string_view text, DialogType type, std::initializer_list<Answer> buttons);

// A box with the stop icon and "OK", in which the layer itself reports a failure.
void StopBox(std::string_view title, std::string_view text);

}  // namespace platform
