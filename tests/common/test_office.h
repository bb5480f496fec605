#pragma once
// A LibreOffice of the test's own: a fresh user profile in a unique folder,
// a private pipe, started as soffice.bin (headless, or on an X display the
// test provides) and stopped by its process id, profile removed afterwards.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "libreoffice_host.h"
#include "temp_folder.h"

namespace sa::test {

class TestOffice {
public:
    TestOffice();
    ~TestOffice();
    TestOffice(const TestOffice&) = delete;
    TestOffice& operator=(const TestOffice&) = delete;

    // Host settings for this office: soffice.bin, the pipe, the profile;
    // headless unless told otherwise.
    OfficeSettings Settings(bool headless = true) const;

    // Starts the office as a user would: a Calc window, no acceptor on the
    // tool's pipe (needs a display). The office accepts on a pipe of the
    // test's own (ReadyPipe) only so that WaitForCalcWindow can ask it when
    // it is ready. Use Adopt for offices a host started.
    void StartLikeAUser();
    // After StartLikeAUser: waits until the office itself says that its Calc
    // document is loaded and framed (its desktop answers on ReadyPipe and
    // lists the document with a frame), then until host finds the window on
    // the display. Nothing when the office ended, or after a safety limit
    // far above any start seen.
    std::optional<DesktopWindow> WaitForCalcWindow(SpreadsheetHost& host);
    // Lets a headless office make the new profile (it restarts itself once
    // doing so) and end, so that the next start is an ordinary one.
    void PrepareProfile();
    // Starts the user's office again when it ended to restart itself (as it
    // does once after making a new profile); call while waiting for it.
    // False once it has ended for good.
    bool KeepUserOfficeRunning();
    void Adopt(const std::vector<int>& pids);

    // Kills every process of this office (SIGKILL) and waits for them.
    void Kill();

    const std::string& Pipe() const { return pipe_; }
    std::string ReadyPipe() const { return pipe_ + "_ready"; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    TempFolder folder_{"solid_area_office"}; // profile and scratch files
    std::string pipe_;
    std::vector<pid_t> pids_;
    pid_t userOffice_ = -1;
};

// Path of soffice.bin in the office's program folder.
std::string OfficeBinary();

// An X server of the test's own (Xvfb) on a free display number; DISPLAY is
// set while it lives and restored afterwards.
class TestDisplay {
public:
    TestDisplay(int width = 1280, int height = 1024);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    bool Ok() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    std::string oldDisplay_;
    bool hadDisplay_ = false;
};

} // namespace sa::test
