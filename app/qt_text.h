#pragma once
// The core speaks UTF-16 std::u16string, Qt speaks QString (also UTF-16):
// the two convert without any re-encoding.

#include <QString>

#include "text_number.h"

namespace sa {

inline QString ToQ(const Text& s) {
    return QString::fromStdU16String(s);
}
inline Text FromQ(const QString& s) {
    return s.toStdU16String();
}

} // namespace sa
