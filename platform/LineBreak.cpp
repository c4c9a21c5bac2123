#include "platform/LineBreak.h"

namespace platform {

std::string_view FirstLine(std::string_view caption,
                           const std::function<bool(std::string_view)>& fits) {
  std::string_view line = caption;
  while (!line.empty() && !fits(line)) line.remove_suffix(1);

  // The blank that ends a line leaves no ink, so it need not fit.
  if (line.size() == caption.size() || caption[line.size()] == ' ') return line;

  const std::size_t lastBreak = line.find_last_of(" -");
  return lastBreak == std::string_view::npos ? line : line.substr(0, lastBreak + 1);
}

}  // namespace platform
