#include "drawing_commands.h"

#include "tjgwriter.h"

namespace sa {

void WriteDrawing(TJGwriter& store, const Drawing& drawing, const TextStyle& style,
                  const Text& notice) {
    store.StopJwwGaibu();
    store.S_Init();
    if (store.Zusun)
        store.SendMem(u"bz");
    store.S_LGrp(store.CurLGrp);
    store.S_Lay(store.CurLay);
    store.S_Col(store.CurCol);
    store.S_Ltp(store.CurLtp);
    store.S_Wid(-1); // the file's own width; nothing when it named none
    for (const SheetLine& l : drawing.lines)
        store.S_Line(l.x1, l.y1, l.x2, l.y2);
    if (!drawing.texts.empty()) {
        store.S_Mjs(style.kind, style.size.width, style.size.height, style.size.spacing,
                    style.colour);
        if (!store.CurFont.empty())
            store.S_Font(store.CurFont);
    }
    for (const SheetText& t : drawing.texts)
        store.S_Text(0, t.x, t.y, t.dx, t.dy, t.text);
    store.S_Comment(notice);
}

void WriteRefusal(TJGwriter& store, const Text& message) {
    store.StopJwwGaibu();
    store.SendMem(u"he" + message);
}

} // namespace sa
