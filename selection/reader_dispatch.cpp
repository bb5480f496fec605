// The line reader of the temp file: cutting, then the dispatch rules in their
// fixed order. The first rule whose keyword and field count fit takes the
// line; a keyword with the wrong count falls through to the later rules.
// Header, layer, attribute and cross-line rules are here; the entity rules
// are in reader_entities.cpp.

#include <algorithm>
#include <string_view>

#include "temp_fields.h"
#include "tjgdata.h"

namespace sa {

namespace {

using View = std::u16string_view;

View Field0(const TTempFields& f) {
    return f.View(0);
}

// The rest of field 0 after a keyword of n characters.
View After(View f0, std::size_t n) {
    return f0.size() > n ? f0.substr(n) : View();
}

// A layer group or layer is one hexadecimal digit; anything else selects 0.
std::int32_t HexDigit(View f0, std::size_t at) {
    if (at >= f0.size())
        return 0;
    const char16_t c = f0[at];
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;
}

// Layer-group and layer names: the rest of field 0, then each further field
// after a single blank (so blanks inside a name collapse to one).
std::u16string JoinName(const TTempFields& f, std::size_t keyword) {
    std::u16string name(After(Field0(f), keyword));
    for (int k = 1; k < f.Count(); ++k) {
        name.push_back(u' ');
        name += f.View(k);
    }
    return name;
}

// The header, attribute and state rules all begin with h, b, l, c, z, p, m or
// #, or look for "file=": a first field that begins with s (the solids) or
// like a number (line segments) and has no equals sign can only meet the
// entity rules, and skipping the others saves most of the dispatch.
bool OnlyEntityRulesFit(View f0) {
    if (f0.empty())
        return false;
    const char16_t c = f0[0];
    const bool start = c == u's' || (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.';
    return start && f0.find(u'=') == View::npos;
}

bool ValidLayerGroup(std::int32_t g) {
    return g >= 0 && g < 16;
}

} // namespace

void TJGdata::ParseTempLine(const std::u16string& line) {
    TTempFields fields;
    ParseTempLine(View(line), fields);
}

void TJGdata::ParseTempLine(std::u16string_view line, TTempFields& fields) {
    fields.Cut(line);
    if (fields.Count() == 1 && fields.View(0).empty())
        return; // empty line, or blanks only
    if (OnlyEntityRulesFit(fields.View(0))) {
        ParseEntityLine(fields);
        return;
    }
    if (ParseHeaderLine(fields))
        return;
    if (ParseAttributeLine(fields))
        return;
    if (ParseStateLine(fields))
        return;
    ParseEntityLine(fields);
}

bool TJGdata::ParseHeaderLine(const TTempFields& f) {
    const View f0 = Field0(f);
    const int count = f.Count();
    if (f0.find(u"file=") != View::npos) {
        ZumenFile = std::u16string(After(f0, 5));
        return true;
    }
    if (f0 == u"hk" && count >= 2) {
        Jikukaku = f.Float(1);
        return true;
    }
    if (f0 == u"hs" && count >= 17) {
        for (int k = 0; k < 16; ++k)
            LGrpScale[static_cast<std::size_t>(k)] = f.Float(k + 1);
        return true;
    }
    if (f0 == u"hzs" && count >= 3) {
        ZumenXsize = f.Float(1);
        ZumenYsize = f.Float(2);
        return true;
    }
    if (count >= 11) {
        if (f0 == u"hcw") {
            for (int k = 1; k <= 10; ++k)
                Mojisyu[static_cast<std::size_t>(k)].MjsW = f.Float(k);
            return true;
        }
        if (f0 == u"hch") {
            for (int k = 1; k <= 10; ++k)
                Mojisyu[static_cast<std::size_t>(k)].MjsH = f.Float(k);
            return true;
        }
        if (f0 == u"hcd") {
            for (int k = 1; k <= 10; ++k)
                Mojisyu[static_cast<std::size_t>(k)].MjsD = f.Float(k);
            return true;
        }
        if (f0 == u"hcc") {
            for (int k = 1; k <= 10; ++k)
                Mojisyu[static_cast<std::size_t>(k)].MjsC = f.Int(k);
            return true;
        }
    }
    if (f0 == u"bz") {
        Zusun = true;
        return true;
    }
    if (f0 == u"hn" && count >= 5) {
        AreaX1 = f.Float(1);
        AreaY1 = f.Float(2);
        AreaX2 = f.Float(3);
        AreaY2 = f.Float(4);
        return true;
    }
    if (f0 == u"hrgb" && count >= 9) {
        // The table has room for 356 values; the host never writes more.
        const int last = std::min(count - 1, static_cast<int>(RGB.size()));
        for (int k = 1; k <= last; ++k)
            RGB[static_cast<std::size_t>(k - 1)] = f.Int(k);
        return true;
    }
    return false;
}

bool TJGdata::ParseAttributeLine(const TTempFields& f) {
    const View f0 = Field0(f);
    const int count = f.Count();
    // The tables are indexed by the current group and layer; both always come
    // from one hexadecimal digit here, but the writer may have left others.
    const bool layerOk = ValidLayerGroup(w_LGrp) && ValidLayerGroup(w_Lay);
    if (f0.starts_with(u"lgn")) {
        if (ValidLayerGroup(w_LGrp))
            LGrpName[static_cast<std::size_t>(w_LGrp)] = JoinName(f, 3);
        return true;
    }
    if (f0.starts_with(u"lyn")) {
        if (layerOk)
            LayName[static_cast<std::size_t>(w_LGrp * 16 + w_Lay)] = JoinName(f, 3);
        return true;
    }
    if (f0.starts_with(u"lg")) {
        const std::int32_t g = HexDigit(f0, 2);
        if (w_FlgLGrp) {
            CurLGrp = g;
            w_FlgLGrp = false;
        }
        w_LGrp = g;
        if (count >= 2)
            LGrpStat[static_cast<std::size_t>(g)] = f.Int(1);
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"ly")) {
        const std::int32_t l = HexDigit(f0, 2);
        if (w_FlgLay) {
            CurLay = l;
            w_FlgLay = false;
        }
        w_Lay = l;
        if (count >= 2 && ValidLayerGroup(w_LGrp))
            LayStat[static_cast<std::size_t>(w_LGrp * 16 + l)] = f.Int(1);
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"lc")) {
        const std::int32_t c = ReadInt(After(f0, 2));
        if (w_FlgCol) {
            CurCol = c;
            w_FlgCol = false;
        }
        w_Col = c;
        if (c == 10 && count >= 2)
            w_SlCol = f.Int(1);
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"lt")) {
        const std::int32_t t = ReadInt(After(f0, 2));
        if (w_FlgLtp) {
            CurLtp = t;
            w_FlgLtp = false;
        }
        w_Ltp = t;
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"lw")) {
        const std::int32_t w = ReadInt(After(f0, 2));
        if (w_FlgWid) {
            CurWid = w;
            w_FlgWid = false;
        }
        w_Wid = w;
        WidF = true;
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"cn$")) {
        std::u16string font(After(f0, 3));
        if (CurFont.empty())
            CurFont = font;
        w_Font = std::move(font);
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"cn")) {
        const std::int32_t k = ReadInt(After(f0, 2));
        const bool sizes = k == 0 && count >= 5;
        if (w_FlgMjs) {
            CurMjs = k;
            if (sizes) {
                CurMjsW = f.Float(1);
                CurMjsH = f.Float(2);
                CurMjsD = f.Float(3);
                CurMjsC = f.Int(4);
            }
            w_FlgMjs = false;
        }
        w_Mjs = k;
        if (sizes) {
            w_MjsW = f.Float(1);
            w_MjsH = f.Float(2);
            w_MjsD = f.Float(3);
            w_MjsC = f.Int(4);
        }
        w_CrvFl = false;
        return true;
    }
    if (f0.starts_with(u"cc")) {
        std::int32_t d = ReadInt(f0.substr(2, 1));
        if (d < 0 || d > 8)
            d = 0;
        w_Mbs = d;
        w_CrvFl = false;
        return true;
    }
    if (f0.size() == 2 && f0[0] == u'z' && f0[1] >= u'1' && f0[1] <= u'5') {
        w_Attr |= 1 << (f0[1] - u'1');
        return true;
    }
    if (f0.starts_with(u"pn")) {
        w_PtCol = ReadInt(After(f0, 2));
        w_CrvFl = false;
        return true;
    }
    return false;
}

bool TJGdata::ParseStateLine(const TTempFields& f) {
    const View f0 = Field0(f);
    if (f0 == u"pl") {
        ++w_CrvNo;
        w_CrvFl = true;
        w_DimFl = false;
        return true;
    }
    if (f0 == u"msg") {
        w_DimFl = true;
        w_CrvFl = false;
        return true;
    }
    if (f0 == u"#") {
        w_CrvFl = false;
        w_DimFl = false;
        return true;
    }
    if (f0.starts_with(u"hp") && f.Count() >= 3) {
        // The point number runs from after "hp" to a suffix; of the suffixes
        // found, the last tested wins.
        View number = After(f0, 2);
        std::int32_t code = 0;
        const View suffixes[] = {u"-", u"ln", u"ci", u"ch"};
        for (int s = 0; s < 4; ++s) {
            const std::size_t at = f0.find(suffixes[s]);
            if (at != View::npos && at >= 2) {
                number = f0.substr(2, at - 2);
                code = s + 1;
            }
        }
        const std::int32_t n = ReadInt(number);
        if (n >= 1 && n <= 99) {
            TJwwIndPoint& p = IPoints[static_cast<std::size_t>(n)];
            p.flg = true;
            p.x = f.Float(1);
            p.y = f.Float(2);
            p.sta = code;
            ++IPointN;
        }
        return true;
    }
    if (f0.starts_with(u"hhp")) {
        View number = After(f0, 3);
        const View suffixes[] = {u"ln", u"ci", u"ch"};
        for (const View s : suffixes) {
            const std::size_t at = f0.find(s);
            if (at != View::npos && at >= 3)
                number = f0.substr(3, at - 3);
        }
        w_IPNo = ReadInt(number);
        return true;
    }
    return false;
}

} // namespace sa
