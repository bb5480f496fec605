#pragma once
// The drawing as command lines in the store's buffer, through the writer
// (TJGwriter), for the host to draw when it reads the file back. The
// selection is never deleted ("hd" is never written).

#include "drawing.h"
#include "text_size.h"

namespace sa {

class TJGwriter;

// A text as a file in the host's code page can carry it: superscript two
// and three become plain digits ("mm²" is written "mm2"), the minus sign
// U+2212 the full-width minus; a UTF-8 file (utf8 true) takes every text as
// it is.
Text TextForFile(const Text& text, bool utf8);
// The same change made in place.
void FitForFile(Text& text, bool utf8);

// Empties the buffer and resets the writer, then: "bz" for a paper-size
// selection; the selection's write layer group and layer, line colour, line
// type and (when the file named one) line width; the lines, each in its
// layer group (the write layer group, or a solid's own) on the current
// layer, dotted ones in the host's dotted line type; the text kind (a free
// size with its sizes) and the font of the selection; the texts, each in
// its layer group; and last the notice as an "h#" line.
void WriteDrawing(TJGwriter& store, const Drawing& drawing, const TextStyle& style,
                  const Text& notice);

// The same a figure at a time, for a drawing that need not be held whole:
// the constructor empties the buffer and writes what comes before the
// figures, then every line, then every text, and Finish the notice.
class DrawingCommands {
public:
    DrawingCommands(TJGwriter& store, const TextStyle& style);
    void Line(const DrawnLine& l);
    void Put(const SheetText& t);
    void Finish(const Text& notice);

private:
    void KeepFew(); // encodes the buffered lines when there are many
    TJGwriter& store_;
    TextStyle style_;
    bool texts_ = false; // the text kind and font are written before the first
    Text fitted_;        // the text being written, as the file carries it
};

// Empties the buffer and leaves the single line "he" + message: the host
// shows the message and draws nothing.
void WriteRefusal(TJGwriter& store, const Text& message);

} // namespace sa
