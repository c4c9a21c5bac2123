// The program's start-up and end.
#pragma once

#include "platform/Application.h"

// Names the application and creates its two forms; nothing is shown yet.
void StartUp(platform::TApplication& application);

// Runs the program and gives its exit code: 0, or 1 after a fatal failure at start-up.
int ProgramMain();
