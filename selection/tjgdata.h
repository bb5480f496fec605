#pragma once
// TJGdata: the one in-memory store of the host's selection. It holds the
// header values of the temp file, the layer-group and layer tables, the
// indexed points, one growable array and one count per entity kind, and the
// order list EntNo of every entity in file order. It also carries the current
// attributes (the reader's parse state, afterwards the writer's) and the
// writer's buffers; the drawing-command writer itself is TJGwriter
// (tjgwriter.h, its own library), a store with the operations that draw.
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

    // The current attributes to the writer's initial values with every flag
    // set, after the reader has used them as its parse state; the command
    // buffer is untouched. The writer's own operations are TJGwriter's
    // (tjgwriter.h).
    void S_Init();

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

protected:
    // The current attributes: the reader's parse state, then what the writer
    // last told the host or appends with.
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

    // Writer buffers, filled by TJGwriter.
    std::int32_t t_MemN = 0;
    std::vector<std::u16string> t_Mem;
    std::string t_MemBytes; // lines before t_Mem already encoded, CR LF after each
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
