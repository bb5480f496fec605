#pragma once
// What the program sets up once the QApplication exists and before the window
// is made: the application's title and icon, and the Esc key probe.

namespace sa {

void PrepareApplication();

} // namespace sa
