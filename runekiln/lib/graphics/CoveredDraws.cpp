/*
 * Keeps, for the latest draws of a render list, the rectangles of each that still show, and
 * narrows them in the list as later draws replace their pixels. Opened starts an entry as one
 * whole box; Covered cuts the entries of the same target through Subtract and writes changed ones
 * back by command index. For one draw, Covered has to come before Opened, or the draw would cut
 * away its own box. Entries hold indexes into one list, so they must be closed before another list
 * is recorded.
 */
#include "runekiln/lib/graphics/CoveredDraws.h"

#include <algorithm>

#include "engine/render/TxRenderList.h"

namespace gml {

namespace {

bool EmptyRect(const TxPixelRect& r) { return r.width <= 0 || r.height <= 0; }

bool Apart(const TxPixelRect& a, const TxPixelRect& b)
{
    // Edges that only touch count as apart: x 0 with width 10 and x 10 share no pixel.
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

}  // namespace

bool CoveredDraws::Subtract(TxDrawPieces& pieces, const TxPixelRect& box)
{
    if (EmptyRect(box)) return true;
    TxDrawPieces rest;
    const auto keep = [&rest](const TxPixelRect& r) {
        if (EmptyRect(r)) return true;
        // Empty strips were let through above, so only strips with pixels use up the limited room.
        if (rest.count >= TxDrawPieces::kMaxPieces) return false;
        rest.rects[rest.count++] = r;
        return true;
    };
    for (uint32_t i = 0; i < pieces.count; ++i) {
        const TxPixelRect& p = pieces.rects[i];
        if (Apart(p, box)) {
            if (!keep(p)) return false;
            continue;
        }
        // The bands above and below the box across the piece, then the
        // parts left and right of it between them.
        const int32_t top = std::max(p.y, box.y);
        const int32_t bottom = std::min(p.y + p.height, box.y + box.height);
        const int32_t left = std::max(p.x, box.x);
        const int32_t right = std::min(p.x + p.width, box.x + box.width);
        // Piece (0, 0, 100, 100) less box (20, 30, 40, 10) leaves (0, 0, 100, 30), (0, 40, 100,
        // 60), (0, 30, 20, 10) and (60, 30, 40, 10). The strips never overlap, so no pixel is
        // drawn twice, which would show with blending.
        if (!keep({p.x, p.y, p.width, top - p.y}) || !keep({p.x, bottom, p.width, p.y + p.height - bottom}) ||
            !keep({p.x, top, left - p.x, bottom - top}) || !keep({right, top, p.x + p.width - right, bottom - top}))
            return false;
    }
    // Written only once every piece has fitted, so a false return leaves the caller's pieces
    // whole.
    pieces = rest;
    return true;
}

void CoveredDraws::Opened(const TxTexture2d* target, uint32_t command, const TxPixelRect& box)
{
    if (EmptyRect(box)) return;
    // Forgetting a draw is harmless: it keeps the pieces the list already has and merely draws
    // pixels that get replaced.
    if (open_.size() >= kOpen) open_.erase(open_.begin());
    Open entry;
    entry.target = target;
    entry.command = command;
    entry.pieces.count = 1;
    entry.pieces.rects[0] = box;
    open_.push_back(entry);
}

void CoveredDraws::Covered(TxRenderList& list, const TxTexture2d* target, const TxPixelRect& box)
{
    for (Open& entry : open_) {
        if (entry.target != target) continue;
        TxDrawPieces cut = entry.pieces;
        // When the cut needs too many pieces the entry stays open uncut, and a later box may still
        // shorten it.
        if (!Subtract(cut, box)) continue;
        bool same = cut.count == entry.pieces.count;
        for (uint32_t i = 0; same && i < cut.count; ++i) {
            const TxPixelRect& a = cut.rects[i];
            const TxPixelRect& b = entry.pieces.rects[i];
            same = a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        }
        if (same) continue;
        entry.pieces = cut;
        list.SetDrawPieces(entry.command, cut);
    }
    // A draw left with nothing to draw hides nothing more.
    open_.erase(std::remove_if(open_.begin(), open_.end(), [](const Open& e) { return e.pieces.count == 0; }),
                open_.end());
}

// Cuts made before the read stay in the list, since the read sees the pixels that replaced them.
void CoveredDraws::Read(const TxTexture2d* target)
{
    if (open_.empty()) return;
    open_.erase(std::remove_if(open_.begin(), open_.end(), [target](const Open& e) { return e.target == target; }),
                open_.end());
}

}  // namespace gml
