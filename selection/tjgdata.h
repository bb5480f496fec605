#pragma once
// TJGdata: the one in-memory store of the host's selection. It holds the
// header values of the temp file, the layer-group and layer tables, the
// indexed points, one growable array and one count per entity kind, and the
// order list EntNo of every entity in file order. The same object carries the
// state and buffers of the drawing-command writer.
//
// Arrays grow in blocks of 1000 records and are walked by their counts, never
// by their lengths. The store owns all its arrays and texts; records are
// values, copied in and out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "block_array.h"
#include "records.h"

namespace sa {

class TTempFields; // one temp-file line cut into fields (temp_fields.h)

class TJGdata {
    friend struct TJGdataInspector; // tests read the parse and writer state

public:
    TJGdata();          // Create: runs DataInit
    virtual ~TJGdata(); // Destroy: runs DataFree

    TJGdata(const TJGdata&) = default;
    TJGdata& operator=(const TJGdata&) = default;

    // Every field to its default (RGB is left alone).
    void DataInit();
    // Releases every growable array; the counts are left as they are.
    void DataFree();

    // Appends (a_yn, a_no) to the order list.
    void SetEntNo(std::int32_t a_yn, std::int32_t a_no);
    // Fills at from the current w_ attributes.
    void SetEntAttr(TJwwEntAttr& at) const;

    // Reads the host's temp file into the store: encoding by byte-order mark,
    // else code page 932; every line through ParseTempLine. False, with the
    // store as it was, when the file cannot be read.
    bool OpenTempFile(const std::u16string& fn);
    // The same, saying in why (when not null) why the file could not be read.
    bool OpenTempFile(const std::u16string& fn, std::string* why);
    // The same over the file's bytes, for callers that already hold them.
    void OpenTempBytes(std::string_view bytes);

    // ---- Drawing-command writer (command buffer, emitters, re-emission,
    // ---- entity append, colour mapping). Declared below this line.
    //
    // Command lines of the host's temp-file language are collected in t_Mem
    // and written by SaveTempFile. The w_ fields hold what the host was last
    // told; an attribute command writes its line only when its flag is set or
    // the value changed. A `mode` of exactly 1 means the number is in the
    // caller's gap-free numbering and is mapped to the host's first.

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
    // Writer state to its initial values with every flag set; buffer untouched.
    void S_Init();
    // Appends s as one line, unchanged. Taken by value: emitters hand over
    // the line they built.
    void SendMem(std::u16string s);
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
    // false leaves any existing file as it was. The buffer is kept.
    bool SaveTempFile(const std::u16string& fn);
    // Discards every buffered line; the writer state is kept.
    void StopJwwGaibu();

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
    // Kind, sizes, colour, "cc" and font of a new text from the current text
    // state, then its code, position and string.
    void FillNewText(TJwwEntText& t, std::int32_t no, double x1, double y1, double x2, double y2,
                     const std::u16string& st) const;

public:
    // ---- End of the drawing-command writer.

private:
    // One line of the temp file, matched against the dispatch rules.
    void ParseTempLine(const std::u16string& line);
    // The same, cutting into a caller's field buffers so that a long file
    // reuses them from line to line.
    void ParseTempLine(std::u16string_view line, TTempFields& fields);
    // Groups of dispatch rules, tried in file order; each returns true when
    // one of its rules took the line.
    bool ParseHeaderLine(const TTempFields& f);
    bool ParseAttributeLine(const TTempFields& f);
    bool ParseStateLine(const TTempFields& f);
    bool ParseEntityLine(const TTempFields& f);
    // Entity rules.
    template <class T>
    T& AppendEntity(std::int32_t code, std::int32_t& count, TBlockArray<T>& array);
    void EndEntity();
    void FillText(TJwwEntText& t, const TTempFields& f);
    void ReadText(const TTempFields& f, std::int32_t code);
    void ReadPolygonSolid(const TTempFields& f, int corners);
    void ReadLineSegment(const TTempFields& f);

    // Writer and parse state.
    bool w_FlgLGrp = true;
    bool w_FlgLay = true;
    bool w_FlgCol = true;
    bool w_FlgLtp = true;
    bool w_FlgWid = true;
    bool w_FlgMjs = true;
    bool w_FlgMbs = true;
    bool w_FlgFont = true;
    bool w_FlgPCol = true;
    bool w_FlgSCol = true;
    std::int32_t w_IPNo = 0;
    std::int32_t w_LGrp = 0;
    std::int32_t w_Lay = 0;
    std::int32_t w_Col = 1;
    std::int32_t w_Ltp = 1;
    std::int32_t w_Wid = 0;
    std::int32_t w_Mjs = 1;
    double w_MjsW = 2.0;
    double w_MjsH = 2.0;
    double w_MjsD = 0;
    std::int32_t w_MjsC = 1;
    std::int32_t w_Mbs = 0;
    std::u16string w_Font;
    std::int32_t w_Attr = 0;
    std::int32_t w_CrvNo = 0;
    bool w_CrvFl = false;
    bool w_DimFl = false;
    std::int32_t w_PtCol = 1;
    std::int32_t w_SlCol = 0;

public:
    // Header values.
    bool MojiCode = false; // read as UTF-8; written back as UTF-8 too
    double Jikukaku = 0;
    std::u16string ZumenFile;
    std::array<double, 16> LGrpScale{};
    double ZumenXsize = 1189;
    double ZumenYsize = 841;
    std::array<TMojisyu, 11> Mojisyu{}; // entries 1..10; entry 0 unused
    std::array<std::int32_t, 356> RGB{};
    bool Zusun = false;
    double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

    // Attributes in force when the file begins.
    std::int32_t CurLGrp = 0;
    std::int32_t CurLay = 0;
    std::int32_t CurCol = 1;
    std::int32_t CurLtp = 1;
    std::int32_t CurWid = 0;
    std::int32_t CurMjs = 1;
    double CurMjsW = 2.0;
    double CurMjsH = 2.0;
    double CurMjsD = 0;
    std::int32_t CurMjsC = 1;
    std::u16string CurFont;

    // Tables and entities.
    std::vector<TJwwIndPoint> IPoints; // length 100; points 1..99
    std::int32_t IPointN = 0;
    bool WidF = false;
    std::vector<std::int32_t> LGrpStat;   // length 16
    std::vector<std::u16string> LGrpName; // length 16
    std::vector<std::int32_t> LayStat;    // length 256, group * 16 + layer
    std::vector<std::u16string> LayName;  // length 256

    std::int32_t EntN = 0;
    TBlockArray<TJwwEntNo> EntNo;
    std::int32_t EntLineN = 0;
    TBlockArray<TJwwEntLine> EntLine;
    TJwwEntLine EntSunLine; // dimension line waiting for its "cs" text
    std::int32_t EntCircN = 0;
    TBlockArray<TJwwEntCircle> EntCirc;
    std::int32_t EntArcN = 0;
    TBlockArray<TJwwEntArc> EntArc;
    std::int32_t EntTextN = 0;
    TBlockArray<TJwwEntText> EntText;
    std::int32_t EntPntN = 0;
    TBlockArray<TJwwEntPnt> EntPnt;
    std::int32_t EntMarkN = 0;
    TBlockArray<TJwwEntMark> EntMark;
    std::int32_t EntDimN = 0;
    TBlockArray<TJwwEntDim> EntDim;
    std::int32_t EntBlkN = 0;
    TBlockArray<TJwwEntBlk> EntBlk;
    std::int32_t EntSld2N = 0;
    TBlockArray<TJwwEntSld2> EntSld2;
    std::int32_t EntSld3N = 0;
    TBlockArray<TJwwEntSld3> EntSld3;
    std::int32_t EntSld4N = 0;
    TBlockArray<TJwwEntSld4> EntSld4;
    std::int32_t EntSldCN = 0;
    TBlockArray<TJwwEntSldC> EntSldC;
    std::int32_t EntSldEN = 0;
    TBlockArray<TJwwEntSldC> EntSldE;
    std::int32_t EntSldON = 0;
    TBlockArray<TJwwEntSldD> EntSldO;
    std::int32_t EntSldGN = 0;
    TBlockArray<TJwwEntSldD> EntSldG;

    // Writer buffers.
    std::int32_t t_MemN = 0;
    std::vector<std::u16string> t_Mem;
    std::int32_t t_PLineN = 0;
    std::vector<TJwwPLine> t_PLine;

    std::int32_t aCol = 0;  // display colour last worked out by the appenders
    std::int32_t aSCol = 0; // display colour of the solid colour
};

// Block growth shared by every array of the store: once the count has become
// n, an array whose count reached n mod 1000 = 1 is lengthened to n + 999.
template <class Array> void GrowForCount(Array& array, std::int32_t n) {
    if (n % 1000 == 1)
        array.resize(static_cast<std::size_t>(n) + 999);
}

} // namespace sa
