// Decides how much of a caption a box one line high can show.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The longest start of the caption that fits and ends at a blank or after a hyphen. A first word
// that is too wide by itself is cut to the characters that fit.
std::string_view FirstLine(std::string_view caption,
                           const std::function<bool(std::string_view)>& fits);

}  // namespace platform
