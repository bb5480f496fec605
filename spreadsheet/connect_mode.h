#pragma once
// The ways of connecting to a spreadsheet, apart from the connection itself
// so that the settings file can remember the one chosen.

#include <cstdint>

namespace sa {

enum class ConnectMode : std::int32_t { NewWorkbook = 1, OpenFile = 2, AttachRunning = 3 };

} // namespace sa
