#pragma once
// TJGwriter: the drawing-command writer, a store (TJGdata) with the operations
// that send figures back to the host. Only programs that draw link it; the
// store's readers see none of this.
//
// Command lines of the host's temp-file language are collected in the store's
// t_Mem and written by SaveTempFile. The store's w_ fields hold what the host
// was last told; an attribute command writes its line only when its flag is
// set or the value changed (S_Init, the store's, sets every flag). A `mode` of
// exactly 1 means the number is in the caller's gap-free numbering and is
// mapped to the host's first.

#include <cstdint>
#include <string>
#include <string_view>

#include "records.h"
#include "tjgdata.h"

namespace sa {

class ReplacingFile; // files.h

class TJGwriter : public TJGdata {
public:
    // Colour and line-type mapping; none of these writes a line.
    // Caller colour to host colour: <= 0 gives CurCol, 1..9 stay, 10+ add 91.
    std::int32_t GetColorItems(std::int32_t col) const;
    // Caller line type to host line type: <= 0 gives CurLtp, 1..9 stay,
    // 10..18 add 1, 19+ add 12.
    std::int32_t GetLtypeItems(std::int32_t ltp) const;
    // Display RGB of a host colour; 0 (black) for numbers outside the palette.
    std::int32_t GetColorDisp(std::int32_t col) const;
    // a1 receives the seven fields of a2.
    void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const;

    // Command buffer and attribute state.
    // Appends s as one line, unchanged. Taken by value: emitters hand over
    // the line they built.
    void SendMem(std::u16string s);
    // The same for a line built elsewhere, copied into the buffer's own
    // line (whose memory an encoded line leaves for the next).
    void SendLine(std::u16string_view s);
    void S_Comment(const std::u16string& s); // "h#" + s
    void S_Area();                           // "hn" and the four area values
    void S_LGrp(std::int32_t lgrp);          // "lg" + hex; forces the next "ly"
    void S_Lay(std::int32_t lay);            // "ly" + hex
    void S_Col(std::int32_t col, std::int32_t mode = 0);
    void S_Ltp(std::int32_t ltp, std::int32_t mode = 0);
    // -1 means CurWid; outside 0..30000 sends 0; nothing at all unless WidF.
    void S_Wid(std::int32_t wid);
    // Text kind 1..10, or 0 with free width, height, spacing and colour; a kind
    // outside 0..10 means CurMjs (with the Cur free size when that is 0).
    void S_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
               std::int32_t mode = 0);
    void S_Mbs(std::int32_t mbs); // "cc"; outside 0..8 sends 0
    // "" or "<>" means CurFont; compared exactly.
    void S_Font(const std::u16string& fnt);
    void S_PCol(std::int32_t col, std::int32_t mode = 0); // point colour "pn"
    // Solid colour as RGB, sent as line colour 10; outside 0..16777215 sends 0.
    void S_SCol(std::int32_t col);
    void S_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b);
    // "z1".."z5" for bits 0..4, never suppressed; "z4" only without bit 4.
    void S_Attr(std::int32_t att);
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(std::int32_t at1, std::int32_t at2, std::int32_t at3, std::int32_t at4,
                std::int32_t at5);
    // Writes the buffer ("hq" alone when it is empty), CR LF after every line,
    // as UTF-8 with a byte-order mark when MojiCode is set, else code page 932.
    // The old file is replaced only by a complete new one. True on success;
    // false leaves any existing file as it was and says why (files.h) in why
    // when given. The buffer is kept.
    bool SaveTempFile(const std::u16string& fn, std::string* why = nullptr);
    // Discards every buffered line, encoded ones too; the writer state is kept.
    void StopJwwGaibu();
    // Encodes the buffered lines as SaveTempFile will write them and empties
    // the buffer for the next ones, whose texts reuse the memory: a drawing of
    // many lines never keeps them all as texts. SaveTempFile writes these
    // bytes (t_MemBytes) before the lines buffered after them.
    void EncodeBufferedLines();
    // The same, and every later line is encoded as it is sent, never kept
    // as a text (t_MemN stays 0), until StopJwwGaibu: for a drawing of many
    // lines, whose lines would only be encoded a few thousand at a time.
    void EncodeFromNowOn();
    // Lines encoded as they are sent (EncodeFromNowOn) go on to `file`, a
    // file opened to replace the selection, a piece of a few hundred
    // kilobytes at a time, so that the encoded drawing is never held whole
    // either; FinishStream then writes the rest and commits the file.
    // StopJwwGaibu detaches the file once bytes have gone to it (the buffer
    // starts anew; SaveTempFile then writes the file), as does FinishStream.
    void StreamInto(ReplacingFile* file);
    // Whether bytes have gone to that file: the file is then FinishStream's
    // to complete, and SaveTempFile would leave them out.
    bool Streamed() const { return streamed_; }
    // Writes what is still buffered to the file and commits it, the same
    // bytes as SaveTempFile would write; true on success, else false and
    // why (files.h). False without a file (StreamInto).
    bool FinishStream(std::string* why = nullptr);

    // Shape emitters: geometry only, after whatever attributes were sent. A
    // degenerate figure writes nothing. Points coincide when both differences
    // are below 1e-10; a length or ratio is zero at 1e-10 or less.
    void S_Line(double x1, double y1, double x2, double y2);
    void S_PLineStart(); // "pl"
    void S_PLineEnd();   // "#"
    void S_PLineReset(); // empties the polyline segment list
    void S_PLineSet(double px1, double py1, double px2, double py2);
    // One segment alone; two or more bracketed by "pl" and "#". The list stays.
    void S_PLine();
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, std::int32_t cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(std::int32_t no, double x1, double y1, double x2, double y2,
                const std::u16string& m);
    // "msg", the line, and a "cs" text (the line's length when m is blank).
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    // Falls back to a triangle, or nothing, when corners coincide.
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                  std::int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                  std::int32_t cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);

    // Re-emission of stored entities: their attributes through the commands
    // above (mode 0), then their geometry. An override of -1 (for layer group
    // and layer anything outside 0..15) keeps the entity's own value. The
    // index i must be valid for the kind's array.
    void S_EntLine(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a4, std::int32_t a5);
    // The same inside a polyline walk: j is the line's position in EntNo (the
    // polyline goes on when position j + 1 holds a member), cn the open
    // polyline number, 0 for none.
    void S_EntLine(std::int32_t i, std::int32_t j, std::int32_t& cn, std::int32_t a1,
                   std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5);
    void S_EntCircle(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4, std::int32_t a5);
    void S_EntArc(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a4, std::int32_t a5);
    // a3 point colour, a5 width.
    void S_EntTen(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a5);
    void S_EntMark(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a5);
    // a3 text colour (a recoloured text goes as free size), a4 "cc" value.
    void S_EntText(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a4);
    // a3..a5 for the line, a6 text colour, a7 "cc" value.
    void S_EntDim(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7);
    // Solids: a3 colour selector (-1 own, 10 solid colour a4 as RGB, else a
    // line colour); a5 width where the kind takes one.
    void S_EntSolid2(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4, std::int32_t a5);
    void S_EntSolid3(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4);
    void S_EntSolid4(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4);
    void S_EntSolidC(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4);
    void S_EntSolidD(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4, std::int32_t a5); // kind 13, EntSldE
    void S_EntSolidO(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4);
    void S_EntSolidG(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                     std::int32_t a4);
    // Every stored entity in order ("bz" first when Zusun; block inserts are
    // skipped), then back to CurLGrp and CurLay. a1 layer group, a2 layer, a3
    // colour, a4 line type, a5 width, a6 text colour, a7 "cc", a8 the RGB used
    // where a3 is 10. The Esc key, polled every 100 entities, discards the
    // whole buffer.
    void S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                  std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8);
    // The same with polylines rebuilt: every other entity first, then each
    // polyline in ascending number between "pl" and "#", members in stored
    // order. Esc is also polled once per polyline number from 1 to the
    // highest, numbers without members included.
    void S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                   std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8);

    // Entity append: setters of the current attributes (no line is written,
    // no flag touched), then shapes appended to the store with the current
    // attributes. Each shape has a second form whose leading `at` replaces
    // the attributes of that one entity. A degenerate figure is dropped.
    void A_LGrp(std::int32_t lgrp);
    void A_Lay(std::int32_t lay);
    void A_Col(std::int32_t col, std::int32_t mode = 0); // also sets aCol
    void A_Ltp(std::int32_t ltp, std::int32_t mode = 0);
    void A_Wid(std::int32_t wid); // -1 CurWid; outside 0..30000 gives 0
    void A_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
               std::int32_t mode = 0);
    void A_Mbs(std::int32_t mbs);
    void A_Font(const std::u16string& fnt);
    void A_PCol(std::int32_t col, std::int32_t mode = 0);
    void A_SCol(std::int32_t col); // also sets aSCol
    void A_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b);
    void A_Attr(std::int32_t att); // bits 0..4; 8 dropped when 16 is set

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Circle(double ax, double ay, double ar);
    void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
    // A zero ratio is stored as 1 (a circular arc).
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah,
               double aka);
    // Sizes, colour, "cc", kind and font from the current text state.
    void A_Text(std::int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Text(TJwwEntAttr at, std::int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Ten(double ax, double ay); // colour w_PtCol
    void A_Ten(TJwwEntAttr at, double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, std::int32_t acod);
    void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, std::int32_t acod);
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1,
               double ty1, double tx2, double ty2, const std::u16string& m);
    // Solids take their RGB Color from w_SlCol.
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3);
    // Falls back to a triangle like S_Solid4; the `at` form applies to it too.
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3, double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  std::int32_t acod);
    void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, std::int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  std::int32_t acod); // kind 13, EntSldE
    void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, std::int32_t acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);

private:
    bool encodeAtOnce_ = false;       // EncodeFromNowOn
    ReplacingFile* stream_ = nullptr; // StreamInto
    bool streamed_ = false;
    void Encoded(); // after a line was encoded at once: hands a full piece to stream_
    // Kind, sizes, colour, "cc" and font of a new text from the current text
    // state, then its code, position and string.
    void FillNewText(TJwwEntText& t, std::int32_t no, double x1, double y1, double x2, double y2,
                     const std::u16string& st) const;
};

} // namespace sa
