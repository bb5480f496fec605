// Re-emission of the whole store, in stored order, with an Esc stop that
// discards everything buffered; S_EntAllp also rebuilds polylines.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "escape_key.h"
#include "tjgwriter.h"

namespace sa {

namespace {

// Reading the key costs a round trip to the display; every 100 entities keeps
// the run fast and still answers at once.
constexpr std::int32_t kEscapeInterval = 100;

struct Overrides {
    std::int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};

// Every kind but line segments, which the two runs treat differently. Block
// inserts are not re-sent.
void SendOther(TJGwriter& g, const TJwwEntNo& e, const Overrides& o) {
    switch (e.yn) {
    case kKindCircle:
        g.S_EntCircle(e.no, o.a1, o.a2, o.a3, o.a4, o.a5);
        break;
    case kKindArc:
        g.S_EntArc(e.no, o.a1, o.a2, o.a3, o.a4, o.a5);
        break;
    case kKindText:
        g.S_EntText(e.no, o.a1, o.a2, o.a6, o.a7);
        break;
    case kKindPoint:
        g.S_EntTen(e.no, o.a1, o.a2, o.a3, o.a5);
        break;
    case kKindMark:
        g.S_EntMark(e.no, o.a1, o.a2, o.a3, o.a5);
        break;
    case kKindDim:
        g.S_EntDim(e.no, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7);
        break;
    case kKindSolid2:
        g.S_EntSolid2(e.no, o.a1, o.a2, o.a3, o.a8, o.a5);
        break;
    case kKindSolid3:
        g.S_EntSolid3(e.no, o.a1, o.a2, o.a3, o.a8);
        break;
    case kKindSolid4:
        g.S_EntSolid4(e.no, o.a1, o.a2, o.a3, o.a8);
        break;
    case kKindSolidC:
        g.S_EntSolidC(e.no, o.a1, o.a2, o.a3, o.a8);
        break;
    case kKindSolidE:
        g.S_EntSolidD(e.no, o.a1, o.a2, o.a3, o.a8, o.a5);
        break;
    case kKindSolidO:
        g.S_EntSolidO(e.no, o.a1, o.a2, o.a3, o.a8);
        break;
    case kKindSolidG:
        g.S_EntSolidG(e.no, o.a1, o.a2, o.a3, o.a8);
        break;
    default:
        break;
    }
}

// The end of every run: empty the buffer after a stop, then leave the host on
// the selection's own layer group and layer.
void FinishRun(TJGwriter& g, bool stopped) {
    if (stopped)
        g.StopJwwGaibu();
    g.S_LGrp(g.CurLGrp);
    g.S_Lay(g.CurLay);
}

} // namespace

void TJGwriter::S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                         std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
    const Overrides o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (Zusun)
        SendMem(u"bz");
    bool stopped = false;
    for (std::int32_t i = 0; i < EntN; ++i) {
        if (i % kEscapeInterval == 0 && EscapePressed()) {
            stopped = true;
            break;
        }
        const TJwwEntNo e = EntNo[static_cast<std::size_t>(i)];
        if (e.yn == kKindLine)
            S_EntLine(e.no, a1, a2, a3, a4, a5);
        else
            SendOther(*this, e, o);
    }
    FinishRun(*this, stopped);
}

void TJGwriter::S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                          std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
    const Overrides o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (Zusun)
        SendMem(u"bz");
    std::int32_t cn = 0;
    // Polyline members held back for the second pass: (number, position).
    std::vector<std::pair<std::int32_t, std::int32_t>> members;
    bool stopped = false;
    for (std::int32_t i = 0; i < EntN; ++i) {
        if (i % kEscapeInterval == 0 && EscapePressed()) {
            stopped = true;
            break;
        }
        const TJwwEntNo e = EntNo[static_cast<std::size_t>(i)];
        if (e.yn != kKindLine) {
            SendOther(*this, e, o);
            continue;
        }
        const std::int32_t crv = EntLine[static_cast<std::size_t>(e.no)].CrvNo;
        if (crv > 0)
            members.emplace_back(crv, i);
        else
            S_EntLine(e.no, i, cn, a1, a2, a3, a4, a5);
    }
    // Polylines in ascending number, each member followed by the position of
    // the next one, so that the first opens with "pl" and the last closes
    // with "#" however far apart they are stored. Grouping by a sort keeps the
    // pass linear in the members instead of one scan of the store per number;
    // Esc is still asked once per number, a number without members included,
    // so a key held while such numbers pass is not missed.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    const std::int32_t highest = members.empty() ? 0 : members.back().first;
    std::size_t k = 0;
    for (std::int32_t number = 1; !stopped && number <= highest; ++number) {
        if (EscapePressed()) {
            stopped = true;
            break;
        }
        std::size_t end = k;
        while (end < members.size() && members[end].first == number)
            ++end;
        cn = 0;
        for (std::size_t m = k; m < end; ++m) {
            const std::int32_t pos = members[m].second;
            const std::int32_t j = m + 1 < end ? members[m + 1].second - 1 : EntN + 1;
            S_EntLine(EntNo[static_cast<std::size_t>(pos)].no, j, cn, a1, a2, a3, a4, a5);
        }
        k = end;
    }
    FinishRun(*this, stopped);
}

} // namespace sa
