// The desktop's way of opening a document.
#pragma once

namespace platform {

// Opens the file, looked for in the current directory, with the program that the desktop
// associates with its type, and does not wait for it. Tells whether that could be set going.
bool ShellExecuteA(const char* file);

}  // namespace platform
