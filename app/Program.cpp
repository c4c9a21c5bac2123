/*
 * Creates the main form and the report form, then hands control to the application's loop.
 */
#include "app/Program.h"

#include "app/Icon.h"
#include "app/MainU.h"
#include "app/QREPU.h"

void StartUp(platform::TApplication& application) {
  application.SetTitle("Versalino Quarvo ver_4");
  application.SetIcon(kIcon);
  application.CreateForm(MainFM);
  application.CreateForm(QRFM);
}

int ProgramMain() {
  platform::TApplication application;
  return application.Execute([&] {
    // Inside Execute, so a failure here still ends in an exit code.
    StartUp(application);
    application.Run();
  });
}
