#pragma once
// The room name (室名) of each solid of the area sheet: the first text, in
// file order, whose base point lies inside the solid. Texts are put into a
// grid of buckets by their base points, so a solid looks only at the texts
// near it: a selection of 100,000 solids and as many texts takes a moment,
// not solids × texts tests.
//
// Curved outlines are followed by 64 straight steps per whole turn; a text
// standing within that much of a curved edge may be taken as in or out.

#include <vector>

#include "records.h"
#include "text_number.h"

namespace sa {

class TJGdata;

// For each entry (a counted solid), its room name without the blanks around
// it; empty where no text stands inside it.
std::vector<Text> RoomNames(const TJGdata& store, const std::vector<TJwwEntNo>& solids);

} // namespace sa
