/*
 * Runs one background layer of a room: Setup finds the image and builds a quad, Update moves the
 * scroll offsets and exchanges values with the room's background arrays, and Draw packs the state
 * into one draw call. Setup comes first, as the other two rely on the extents and flags it leaves.
 * From Setup until the next Setup or destruction, the layer counts as a user of the global page it
 * draws from.
 */
#include "runekiln/lib/resources/BackgroundLayer.h"

#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Keeps a scroll offset within one texture extent either way.
float wrap(float scroll, float extent)
{
    // With an extent of 0.5, 0.75 becomes 0.25 and -0.75 becomes -0.25, while exactly 0.5 stays.
    // One extent at most is taken off per call.
    if (scroll > extent) return scroll - extent;
    if (scroll < -extent) return scroll + extent;
    return scroll;
}

}  // namespace

BackgroundLayer::~BackgroundLayer() { GivePageBack(); }

void BackgroundLayer::GivePageBack()
{
    // Also at teardown, when the atlas manager may be gone already.
    if (heldPage >= 0)
        if (AtlasManager* atlases = AtlasManager::Instance()) atlases->RemovePageUser(heldPage);
    // Forgetting the page makes a second call do nothing, so each AddPageUser is matched by one
    // removal.
    heldPage = -1;
}

void BackgroundLayer::Setup(const RoomRecord* record, int32_t n)
{
    // Must run before heldPage is set again, or the old page would keep a user for good. Done
    // first, it also covers the early returns.
    GivePageBack();
    vertexBuffer.Release();
    if (!record || n < 0 || n >= kRoomBackgroundLimit) {
        hasBackground = false;
        hasGeometry = false;
        // A negative number also keeps Update away from the room arrays.
        layerNumber = -1;
        scrollU = 0.0f;
        scrollV = 0.0f;
        visible = 0;
        return;
    }
    layerNumber = n;
    hasBackground = true;
    background = record->backgrounds[static_cast<size_t>(n)];
    hSpeed = background.hSpeed;
    vSpeed = background.vSpeed;
    hasGeometry = false;
    // No image is chosen, but the layer keeps its number, so Update goes on reading the room
    // arrays while Draw stops at the same -1.
    if (background.background == -1) {
        visible = 0;
        return;
    }
    AtlasManager* atlases = AtlasManager::Instance();
    const BackgroundFrame* frame = atlases ? atlases->GetBackgroundFrame(background.background, true) : nullptr;
    if (!frame) return;
    // An image of the level atlas holds no global page.
    if (frame->page >= 0) {
        // A page with users is not marked for unloading at a room change. The index is remembered
        // because the removal must name the same page.
        atlases->AddPageUser(frame->page);
        heldPage = frame->page;
    }
    leftU = frame->leftU;
    topV = frame->topV;
    rightU = leftU + frame->uExtent;
    bottomV = topV + frame->vExtent;
    if (background.stretch) return;

    visible = background.visible > 0 ? 1 : 0;
    width = static_cast<float>(frame->width);
    height = static_cast<float>(frame->height);
    // A tiled axis spans the room and its texture range grows to match: a 64 pixel image covering
    // U 0 to 0.25 in a 640 wide room gets uR = 0.25 * 640 / 64 = 2.5, ten image widths.
    float w = background.tileH ? static_cast<float>(record->width) : width;
    float h = background.tileV ? static_cast<float>(record->height) : height;
    // A background of no size has no texture extent to stretch over.
    float uR = width > 0.0f ? leftU + (rightU - leftU) * w / width : rightU;
    float vB = height > 0.0f ? topV + (bottomV - topV) * h / height : bottomV;
    // The left pair comes first, then the right, each with its far edge (y = h) before y = 0,
    // which carries topV.
    vertices[0] = {0.0f, h, leftU, vB};
    vertices[1] = {0.0f, 0.0f, leftU, topV};
    vertices[2] = {w, h, uR, vB};
    vertices[3] = {w, 0.0f, uR, topV};
    hasGeometry = true;
}

void BackgroundLayer::Update()
{
    int32_t n = layerNumber;
    if (n >= 0) {
        // The room arrays override what Setup took from the record, so changes made there take
        // effect at the next Update.
        visible = room_array_number(kBackgroundVisible, n) > 0.0 ? 1 : 0;
        x = static_cast<float>(room_array_number(kBackgroundX, n));
        y = static_cast<float>(room_array_number(kBackgroundY, n));
        hSpeed = static_cast<float>(room_array_number(kBackgroundHSpeed, n));
        vSpeed = static_cast<float>(room_array_number(kBackgroundVSpeed, n));
    }
    if (!hasBackground) return;
    if (hSpeed != 0.0f && width > 0.0f) {
        float d = rightU - leftU;
        // (1 / width) * d is the texture distance of one pixel: with width 64, d 0.25 and a speed
        // of 2, the offset moves by 0.0078125. The width test above prevents a division by zero.
        scrollU = wrap(scrollU - (1.0f / width) * d * hSpeed, d);
        // The array moves in pixels, the scroll in texture units. The member x was read earlier,
        // so it picks up this step at the next Update.
        if (n >= 0) room_array_set(kBackgroundX, n, room_array_number(kBackgroundX, n) + hSpeed);
    }
    if (vSpeed != 0.0f && height > 0.0f) {
        float d = bottomV - topV;
        scrollV = wrap(scrollV + (1.0f / height) * d * vSpeed, d);
        if (n >= 0) room_array_set(kBackgroundY, n, room_array_number(kBackgroundY, n) + vSpeed);
    }
}

void BackgroundLayer::Draw() const
{
    if (!visible || !hasBackground || background.background == -1 || !hasGeometry) return;
    AtlasManager* atlases = AtlasManager::Instance();
    // Looked up again for each draw instead of being kept from Setup, since the manager can drop
    // frames and unload pages in between.
    const BackgroundFrame* frame = atlases ? atlases->GetBackgroundFrame(background.background, true) : nullptr;
    const AtlasPageSlot* page = frame ? frame->slot : nullptr;
    if (!page || !page->Loaded() || !page->page->texture) return;
    BackgroundLayerDraw draw;
    draw.page = frame->page;
    draw.texture = page->page->texture;
    // The buffer and the vertices are passed by address, so they must stay in place while the draw
    // uses them.
    draw.buffer = &vertexBuffer;
    draw.vertices = vertices.data();
    draw.scroll[0] = scrollU;
    draw.scroll[1] = scrollV;
    draw.rect[0] = leftU;
    draw.rect[1] = topV;
    draw.rect[2] = rightU;
    draw.rect[3] = bottomV;
    draw.position[0] = x;
    draw.position[1] = y;
    draw.tiling[0] = background.tileH ? 1.0f : 0.0f;
    draw.tiling[1] = background.tileV ? 1.0f : 0.0f;
    draw_background_layer(draw);
}

}  // namespace gml
