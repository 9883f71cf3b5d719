/*
 * Steps through the frames of an atlas sprite by elapsed time and draws the current one as a
 * single scaled quad. Update moves frameIndex_, CurrentFrame turns it into a frame, CurrentQuad
 * builds the quad from that, and Draw records it through the icon's own batch. A missing page,
 * sprite, frame or texture makes CurrentQuad return false, and Draw then records nothing.
 */
#include "runekiln/lib/app/SavingIcon.h"

#include <cmath>

#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/AtlasPage.h"

namespace gml {

namespace {

const char kIconPicture[] = "archive:Atlases/Sprites/sprSavingIcon.png";
const char kIconDescription[] = "archive:Atlases/Sprites/sprSavingIcon.meta";

std::unique_ptr<AtlasPage> LoadIconPage()
{
    auto page = std::make_unique<AtlasPage>();
    // A page that cannot be read shows no icon; the program goes on.
    if (!page->Load(TxString(kIconPicture), TxString(kIconDescription))) return nullptr;
    return page;
}

float WindowUiScale()
{
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    TxPointer<TxGraphicsContext> window = context ? context->GetGraphicsContext() : TxPointer<TxGraphicsContext>();
    if (!window) return 1.0f;
    return aspect_fit_scale(static_cast<float>(window->GetWidth()), static_cast<float>(window->GetHeight()),
                            SavingIcon::kBaseWidth, SavingIcon::kBaseHeight);
}

}  // namespace

float aspect_fit_scale(float frameWidth, float frameHeight, float width, float height)
{
    // Written as negated tests so that a NaN size gives 0 too.
    if (!(frameWidth > 0.0f) || !(frameHeight > 0.0f) || !(width > 0.0f) || !(height > 0.0f)) return 0.0f;
    // A frame wider in shape than the picture is limited by its height, otherwise by its width.
    // For a 1920 x 1080 picture, a 2560 x 1080 frame gives 1080 / 1080 = 1 and a 1280 x 1024 frame
    // gives 1280 / 1920, about 0.67.
    return frameWidth / frameHeight > width / height ? frameHeight / height : frameWidth / width;
}

// The window is measured once, here; a later resize does not change uiScale_.
SavingIcon::SavingIcon(TxClock* clock) : SavingIcon(LoadIconPage(), WindowUiScale(), clock) {}

SavingIcon::SavingIcon(std::unique_ptr<AtlasPage> page, float uiScale, TxClock* clock)
    : timer_(-1.0, clock), page_(std::move(page)), batch_(new RunekilnVertexBatch()), uiScale_(uiScale)
{
    // The page's first sprite; a page without one leaves the icon empty.
    if (page_) entry_ = page_->GetEntry(0);
}

SavingIcon::~SavingIcon() = default;

void SavingIcon::Update()
{
    timer_.Tick();
    accumulator_ += timer_.GetDelta();
    if (accumulator_ > 1.0 / framesPerSecond_) {
        // An entry always has frames; without one there is nothing to step
        // through (and nothing to divide by).
        const int32_t frames = entry_ ? static_cast<int32_t>(entry_->frames.size()) : 0;
        frameIndex_ = frames > 0 ? (frameIndex_ + 1) % frames : 0;
        // Whole tenths are thrown away and one frame is stepped however long the gap was: 0.35 s
        // moves on one frame and keeps about 0.05 s.
        accumulator_ = std::fmod(static_cast<float>(accumulator_), 0.1f);
    }
}

const AtlasFrame* SavingIcon::CurrentFrame() const
{
    if (!entry_ || entry_->frames.empty()) return nullptr;
    return &entry_->frames[static_cast<size_t>(frameIndex_) % entry_->frames.size()];
}

bool SavingIcon::CurrentQuad(float x, float y, VertexBatchQuad& quad) const
{
    const AtlasFrame* frame = CurrentFrame();
    if (frame == nullptr || !page_ || !page_->texture) return false;
    quad = VertexBatchQuad{};
    quad.x = x;
    quad.y = y;
    quad.sourceX = static_cast<int32_t>(frame->x);
    quad.sourceY = static_cast<int32_t>(frame->y);
    quad.width = static_cast<int32_t>(frame->width);
    quad.height = static_cast<int32_t>(frame->height);
    quad.originX = static_cast<float>(frame->width / 2);
    quad.originY = static_cast<float>(frame->height / 2);
    // At a UI scale of 0.5 the quad is drawn at 4 * 0.5 = 2 times its size on the page.
    quad.scaleX = iconScale_ * uiScale_;
    quad.scaleY = iconScale_ * uiScale_;
    return true;
}

void SavingIcon::Draw(TxRenderList& list, float x, float y)
{
    VertexBatchQuad quad;
    if (!CurrentQuad(x, y, quad)) return;
    batch_->Begin(page_->texture, nullptr, nullptr, nullptr);
    batch_->AddQuad(quad);
    batch_->Draw(list);
}

}  // namespace gml
