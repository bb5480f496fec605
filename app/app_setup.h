#pragma once
// What the program sets up once the QApplication exists and before the window
// is made: the application's title and icon, Qt's Japanese translations and
// the Esc key probe.

namespace sa {

void PrepareApplication();

// Installs Qt's Japanese translations (qtbase_ja from Qt's translations
// folder); false when they are not installed.
bool LoadQtJapanese();

} // namespace sa
