#include "drawing_commands.h"

#include "tjgwriter.h"

namespace sa {

namespace {

// The host's line type 2 (点線1), the dotted line of dimension lines.
constexpr std::int32_t kDottedLineType = 2;

// Lines kept as texts at most; then they and every later line are encoded
// for the file at once, so that a drawing of many figures keeps no more
// texts than a few thousand lines.
constexpr std::int32_t kLinesKept = 4096;

void ToGroup(TJGwriter& store, std::int32_t group) {
    store.S_LGrp(group == kWriteGroup ? store.CurLGrp : group);
    store.S_Lay(store.CurLay);
}

} // namespace

Text TextForFile(const Text& text, bool utf8) {
    Text out = text;
    FitForFile(out, utf8);
    return out;
}

void FitForFile(Text& text, bool utf8) {
    if (utf8)
        return;
    // Code page 932 has ㎡ but no superscript digits, and its minus is the
    // full-width one: "mm²" becomes "mm2" and "−" "－" instead of a
    // replacement character (Windows maps no character by a best fit).
    for (char16_t& c : text) {
        if (c < u'²') // below all three: most characters, one comparison
            continue;
        if (c == u'²')
            c = u'2';
        else if (c == u'³')
            c = u'3';
        else if (c == u'−')
            c = u'－';
    }
}

DrawingCommands::DrawingCommands(TJGwriter& store, const TextStyle& style)
    : store_(store), style_(style) {
    store.StopJwwGaibu();
    store.S_Init();
    if (store.Zusun)
        store.SendMem(u"bz");
    ToGroup(store, kWriteGroup);
    store.S_Col(store.CurCol);
    store.S_Ltp(store.CurLtp);
    store.S_Wid(-1); // the file's own width; nothing when it named none
}

void DrawingCommands::Line(const DrawnLine& l) {
    KeepFew();
    ToGroup(store_, l.group);
    store_.S_Ltp(l.dotted ? kDottedLineType : store_.CurLtp);
    store_.S_Line(l.x1, l.y1, l.x2, l.y2);
}

void DrawingCommands::Put(const SheetText& t) {
    KeepFew();
    if (!texts_) {
        store_.S_Mjs(style_.kind, style_.size.width, style_.size.height, style_.size.spacing,
                     style_.colour);
        if (!store_.CurFont.empty())
            store_.S_Font(store_.CurFont);
        texts_ = true;
    }
    ToGroup(store_, t.group);
    // Fitted in a buffer kept from text to text: no new string each time.
    fitted_.assign(t.text);
    FitForFile(fitted_, store_.MojiCode);
    store_.S_Text(0, t.x, t.y, t.dx, t.dy, fitted_);
}

void DrawingCommands::KeepFew() {
    // Past the first few thousand lines, the rest are encoded as they come.
    if (store_.t_MemN >= kLinesKept)
        store_.EncodeFromNowOn();
}

void DrawingCommands::Finish(const Text& notice) {
    store_.S_Comment(notice);
}

void WriteDrawing(TJGwriter& store, const Drawing& drawing, const TextStyle& style,
                  const Text& notice) {
    // The encoded lines: about 64 bytes for each of at most a layer group, a
    // layer, a line type and the figure itself per line or text, reserved so
    // that they never move (pages never written are never taken).
    store.t_MemBytes.reserve((drawing.lines.size() + drawing.texts.size()) * 4 * 64);
    DrawingCommands commands(store, style);
    for (const DrawnLine& l : drawing.lines)
        commands.Line(l);
    for (const SheetText& t : drawing.texts)
        commands.Put(t);
    commands.Finish(notice);
}

void WriteRefusal(TJGwriter& store, const Text& message) {
    store.StopJwwGaibu();
    store.SendMem(u"he" + message);
}

} // namespace sa
