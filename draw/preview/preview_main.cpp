// solid-area-preview-draw: a picture of what the host draws from a
// JWC_TEMP.TXT that solid-area-draw wrote: its lines (dotted ones dotted)
// and texts, optionally over the solids and texts of the selection it was
// written from, as a PNG.
//   solid-area-preview-draw [--under SELECTION] FILE PNG
// The written file names only the text kind; its sizes come from the
// selection's header (or the host's default sizes without one). Runs
// without a display (Qt's offscreen platform).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "codepage.h"
#include "counted_solid.h"
#include "files.h"
#include "sheet_scale.h"
#include "solid_outline.h"
#include "text_size.h"
#include "tjgdata.h"

namespace {

constexpr int kMaxSide = 1100;
constexpr int kMargin = 24;

struct Box {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    void Add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// The host's text kinds as a new drawing has them.
void DefaultTextKinds(sa::TJGdata& store) {
    store.OpenTempBytes("hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
                        "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\n");
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "solid-area-preview-draw: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string under;
    if (args.size() == 4 && args[0] == "--under") {
        under = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2)
        return Fail("usage: solid-area-preview-draw [--under SELECTION] FILE PNG");

    sa::TJGdata selection;
    std::string why;
    if (!under.empty() && !selection.OpenTempFile(sa::DecodeUtf8(under), &why))
        return Fail("cannot read " + under + ": " + why);
    sa::TJGdata drawn;
    if (under.empty())
        DefaultTextKinds(drawn);
    else
        drawn.Mojisyu = selection.Mojisyu;
    if (!drawn.OpenTempFile(sa::DecodeUtf8(args[0]), &why))
        return Fail("cannot read " + args[0] + ": " + why);

    // The solids underneath, moved into the write layer group's units.
    std::vector<std::pair<sa::TVectors, sa::TVectors>> solids;
    for (std::int32_t i = 0; i < selection.EntN; ++i) {
        const sa::TJwwEntNo& entry = selection.EntNo[static_cast<std::size_t>(i)];
        sa::CountedSolid solid;
        std::pair<sa::TVectors, sa::TVectors> outline;
        if (!sa::FindCountedSolid(selection, entry, solid) ||
            !sa::SolidOutline(selection, entry, outline.first, outline.second))
            continue;
        const double k = sa::GroupToWriteGroup(selection, solid.att->LGrp);
        for (auto* list : {&outline.first, &outline.second})
            for (sa::T2DVector& p : *list)
                p = {p.X * k, p.Y * k};
        solids.push_back(std::move(outline));
    }

    // A figure of layer group g (of the drawing or of the selection) in the
    // write layer group's units: the drawing puts labels into their solids'
    // own groups.
    const auto toWrite = [&](std::int32_t group) {
        return under.empty() ? 1.0 : sa::GroupToWriteGroup(selection, group);
    };

    // Each text as tall as its kind, in the write group's units: the length
    // of its direction vector is the text's whole length. The selection's
    // own texts (room names) go underneath in grey.
    struct Placed {
        double x, y, angle, length, height;
        QString text;
        bool selected;
    };
    std::vector<Placed> texts;
    Box box;
    const auto place = [&](const sa::TJwwEntText& t, bool selected) {
        const double k = toWrite(t.att.LGrp);
        const double length = std::hypot(t.x2, t.y2) * k;
        const double paper = sa::TextExtent(t.st, {t.mw, t.mh, t.md});
        const double height = paper > 0 ? t.mh * length / paper : t.mh;
        const double angle = std::atan2(t.y2, t.x2);
        const double x = t.x1 * k, y = t.y1 * k;
        texts.push_back({x, y, angle, length, height, QString::fromStdU16String(t.st), selected});
        box.Add(x, y);
        box.Add(x + length * std::cos(angle) - height * std::sin(angle),
                y + length * std::sin(angle) + height * std::cos(angle));
    };
    for (std::int32_t i = 0; i < selection.EntTextN; ++i)
        place(selection.EntText[static_cast<std::size_t>(i)], true);
    for (std::int32_t i = 0; i < drawn.EntTextN; ++i)
        place(drawn.EntText[static_cast<std::size_t>(i)], false);
    struct Line {
        double x1, y1, x2, y2;
        bool dotted; // the host's line type 2
    };
    std::vector<Line> lines;
    for (std::int32_t i = 0; i < drawn.EntLineN; ++i) {
        const sa::TJwwEntLine& l = drawn.EntLine[static_cast<std::size_t>(i)];
        const double k = toWrite(l.att.LGrp);
        lines.push_back({l.x1 * k, l.y1 * k, l.x2 * k, l.y2 * k, l.att.Ltp == 2});
        box.Add(l.x1 * k, l.y1 * k);
        box.Add(l.x2 * k, l.y2 * k);
    }
    for (const auto& s : solids)
        for (const sa::T2DVector& p : s.first)
            box.Add(p.X, p.Y);
    if (!(box.x1 > box.x0) || !(box.y1 > box.y0))
        return Fail(args[0] + " draws nothing to picture");

    const double scale = (kMaxSide - 2 * kMargin) / std::max(box.x1 - box.x0, box.y1 - box.y0);
    const int width = static_cast<int>((box.x1 - box.x0) * scale) + 2 * kMargin;
    const int height = static_cast<int>((box.y1 - box.y0) * scale) + 2 * kMargin;
    const auto X = [&](double x) { return kMargin + (x - box.x0) * scale; };
    const auto Y = [&](double y) { return height - kMargin - (y - box.y0) * scale; };

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& s : solids) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const sa::TVectors* list : {&s.first, &s.second}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const QPointF p(X((*list)[i].X), Y((*list)[i].Y));
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            path.closeSubpath();
        }
        painter.fillPath(path, QColor(205, 222, 240));
        painter.strokePath(path, QPen(QColor(120, 150, 190), 1));
    }
    for (const Line& l : lines) {
        painter.setPen(l.dotted ? QPen(QColor(60, 60, 60), 1.2, Qt::DotLine)
                                : QPen(Qt::black, 1.2));
        painter.drawLine(QPointF(X(l.x1), Y(l.y1)), QPointF(X(l.x2), Y(l.y2)));
    }
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    for (const Placed& t : texts) {
        painter.setPen(t.selected ? QColor(110, 110, 110) : QColor(Qt::black));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.height * scale))));
        painter.setFont(font);
        const double natural = painter.fontMetrics().horizontalAdvance(t.text);
        painter.save();
        painter.translate(X(t.x), Y(t.y));
        painter.rotate(-t.angle * 180 / 3.141592653589793);
        if (natural > 0)
            painter.scale(t.length * scale / natural, 1); // as long as the host's text
        painter.drawText(QPointF(0, -painter.fontMetrics().descent()), t.text);
        painter.restore();
    }
    painter.end();
    if (!image.save(QString::fromStdString(args[1]), "PNG"))
        return Fail("cannot write " + args[1]);
    return 0;
}
