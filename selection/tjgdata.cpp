// The store itself: defaults, release, the reset of the current attributes,
// the order list and the attribute copy.
// Reading the temp file lives in the reader_*.cpp files.

#include "tjgdata.h"

#include "text_number.h"

namespace sa {

namespace {

// The host's default font; the angle brackets belong to the name and a
// half-width blank stands between ＭＳ and ゴシック.
const std::u16string kDefaultFont = u"<ＭＳ ゴシック>";

// The dimension line that a "cs" text gets when no dimension line preceded it.
TJwwEntLine DefaultSunLine() {
    TJwwEntLine l;
    l.att = TJwwEntAttr{0, 0, 0, 1, 1, 0, 0};
    l.CrvNo = 0;
    l.x1 = 0;
    l.y1 = 0;
    l.x2 = 1;
    l.y2 = 0;
    return l;
}

template <class Array> void Empty(Array& v) {
    Array().swap(v); // gives the memory back, not just the size
}

} // namespace

TJGdata::TJGdata() {
    DataInit();
}

TJGdata::~TJGdata() {
    DataFree();
}

void TJGdata::DataInit() {
    MojiCode = false;
    Jikukaku = 0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    ZumenXsize = 1189;
    ZumenYsize = 841;
    for (std::size_t k = 1; k < Mojisyu.size(); ++k)
        Mojisyu[k] = TMojisyu{3.0, 3.0, 0, 2};
    Zusun = false;
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;

    CurLGrp = 0;
    CurLay = 0;
    CurCol = 1;
    CurLtp = 1;
    CurWid = 0;
    CurMjs = 1;
    CurMjsW = 2.0;
    CurMjsH = 2.0;
    CurMjsD = 0;
    CurMjsC = 1;
    CurFont.clear();

    LGrpStat.assign(16, 0);
    LGrpName.assign(16, Text());
    LayStat.assign(256, 0);
    LayName.assign(256, Text());
    IPoints.assign(100, TJwwIndPoint{});
    IPointN = 0;
    WidF = false;

    S_Init();
    w_IPNo = 0;
    w_Attr = 0;
    w_CrvNo = 0;
    w_CrvFl = false;
    w_DimFl = false;

    EntSunLine = DefaultSunLine();

    EntN = 0;
    EntNo.clear();
    EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
    EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
    EntLine.clear();
    EntCirc.clear();
    EntArc.clear();
    EntText.clear();
    EntPnt.clear();
    EntMark.clear();
    EntDim.clear();
    EntBlk.clear();
    EntSld2.clear();
    EntSld3.clear();
    EntSld4.clear();
    EntSldC.clear();
    EntSldE.clear();
    EntSldO.clear();
    EntSldG.clear();
    t_MemN = 0;
    t_Mem.clear();
    t_MemBytes.clear();
    t_PLineN = 0;
    t_PLine.clear();

    aCol = 0;
    aSCol = 0;
    // RGB is left alone: a new store has it all zero already.
}

void TJGdata::DataFree() {
    Empty(LGrpStat);
    Empty(LGrpName);
    Empty(LayStat);
    Empty(LayName);
    Empty(IPoints);
    Empty(EntNo);
    Empty(EntLine);
    Empty(EntCirc);
    Empty(EntArc);
    Empty(EntText);
    Empty(EntPnt);
    Empty(EntMark);
    Empty(EntDim);
    Empty(EntBlk);
    Empty(EntSld2);
    Empty(EntSld3);
    Empty(EntSld4);
    Empty(EntSldC);
    Empty(EntSldE);
    Empty(EntSldO);
    Empty(EntSldG);
    Empty(t_Mem);
    Empty(t_MemBytes);
    Empty(t_PLine);
}

void TJGdata::S_Init() {
    w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
    w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
    w_LGrp = 0;
    w_Lay = 0;
    w_Col = 1;
    w_Ltp = 1;
    w_Wid = 0;
    w_Mjs = 1;
    w_MjsW = 2.0;
    w_MjsH = 2.0;
    w_MjsD = 0.0;
    w_MjsC = 1;
    w_Mbs = 0;
    w_Font = kDefaultFont;
    w_PtCol = 1;
    w_SlCol = 0;
}

void TJGdata::SetEntNo(std::int32_t a_yn, std::int32_t a_no) {
    ++EntN;
    GrowForCount(EntNo, EntN);
    EntNo[static_cast<std::size_t>(EntN) - 1] = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
    at.IPNo = w_IPNo;
    at.LGrp = w_LGrp;
    at.Lay = w_Lay;
    at.Col = w_Col;
    at.Ltp = w_Ltp;
    at.Wid = w_Wid;
    at.Attr = w_Attr;
}

} // namespace sa
