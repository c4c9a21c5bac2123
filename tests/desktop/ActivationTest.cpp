#include "tests/desktop/DesktopTest.h"

namespace {

class Activation : public DesktopTest {
 protected:
  // Only an activation carries the hidden value from the settings file into the form, so a new one
  // comes back from "Salva" exactly when the steps brought an activation.
  bool Follows(const std::function<void()>& steps) {
    const std::string hidden = "EDITC=" + std::to_string(++probes_) + "\r\n";
    WriteFile(scratch / "probe", "[ALLINEA]\r\n" + hidden);
    std::filesystem::rename(scratch / "probe", settingsPath);
    steps();
    return SaveOffsets().find(hidden) != std::string::npos;
  }

 private:
  int probes_ = 0;
};

TEST_F(Activation, ComesAtStartUpAndAfterAPrintButNotAfterDialogsOrOtherApplications) {
  AddPrinter();
  EXPECT_TRUE(Follows([&] { Start(); }));

  EXPECT_FALSE(Follows([&] {
    Click(at::kChiudi);
    Answer("Confirm", "Escape");
    desktop->Type("\tx");
    Answer("Versalino Quarvo ver_4");
    Click(at::kFirstLine);
    desktop->Press("BackSpace");  // in an empty list, a failure
    desktop->PressCloseBox("Error");
    desktop->WaitForFocusIn(kForm);
  }));

  EXPECT_FALSE(Follows([&] {
    const Process other(BARE_WINDOW_PROGRAM);
    desktop->WaitForFocusIn("Bare window");
    desktop->Activate(kForm);
  }));

  EXPECT_TRUE(Follows([&] {
    Click(at::kStampa);
    printSystem->WaitForJob(1);
    desktop->WaitForFocusIn(kForm);
  }));
  EXPECT_FALSE(Follows([] {}));
}

TEST_F(Activation, ComesAtEachReturnFromThePreviewAndWhenItCloses) {
  Start();
  OpenPreview();
  EXPECT_TRUE(Follows([] {})) << "the click on Salva is itself the return";
  EXPECT_FALSE(Follows([] {}));

  desktop->Activate(kPreview);
  EXPECT_TRUE(Follows([&] { desktop->Activate(kForm); }));

  EXPECT_FALSE(Follows([&] {
    Click(at::kSalva);
    Answer("Confirm", "Escape");
  }));

  EXPECT_TRUE(Follows([&] {
    desktop->PressCloseBox(kPreview);
    WaitFor("the preview to close", [&] { return !desktop->IsOpen(kPreview); });
  }));
  EXPECT_FALSE(Follows([] {}));
}

}  // namespace
