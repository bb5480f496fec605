#pragma once
// The drawing as command lines in the store's buffer, through the writer
// (TJGwriter), for the host to draw when it reads the file back. The
// selection is never deleted ("hd" is never written).

#include "drawing.h"
#include "text_size.h"

namespace sa {

class TJGwriter;

// Empties the buffer and resets the writer, then: "bz" for a paper-size
// selection; the selection's write layer group and layer, line colour, line
// type and (when the file named one) line width; the lines; the text kind
// (a free size with its sizes) and the font of the selection; the texts;
// and last the notice as an "h#" line.
void WriteDrawing(TJGwriter& store, const Drawing& drawing, const TextStyle& style,
                  const Text& notice);

// Empties the buffer and leaves the single line "he" + message: the host
// shows the message and draws nothing.
void WriteRefusal(TJGwriter& store, const Text& message);

} // namespace sa
