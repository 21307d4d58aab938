/*
 * Turns SVG text into surfaces, either on the calling thread or through a queue served by one
 * worker thread. A request gets a ticket and travels from jobs_ to done_, both guarded by mutex_.
 * Whoever calls Take owns the surfaces it returns; those still in done_ are freed by Drop.
 */
#include "engine/render/svg_raster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// True when no pixel of the surface lets anything show through.
bool IsOpaque(SDL_Surface* surface) {
    const Uint32 alpha = surface->format->Amask;
    if (alpha == 0) return true;
    // Pixels are read as Uint32 below, so any other pixel size gets the cautious answer: not
    // opaque.
    if (surface->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes, not
        // pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}
}  // namespace

SvgRaster RasteriseSvg(std::string_view svg, int width, int height) {
    // The memory is not copied: svg must stay alive until the load is over.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return {nullptr, false, std::string("cannot be read: ") + SDL_GetError()};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        const std::string why = surface ? "rasterises to nothing" : IMG_GetError();
        if (surface) SDL_FreeSurface(surface);
        return {nullptr, false, "cannot be rasterised: " + why};
    }
    // In the screen's own pixel order: the software renderer copies a texture of another order
    // through a slow converting blit on every draw.
    if (SDL_Surface* ordered = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        // If the conversion fails, the surface is kept in the order it was loaded in.
        SDL_FreeSurface(surface);
        surface = ordered;
    }
    return {surface, IsOpaque(surface), {}};
}

RasterWorker::RasterWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

RasterWorker::~RasterWorker() {
    thread_.request_stop();
    thread_.join();
    // Dropped after the join, when the worker can no longer add to done_.
    Drop();
}

std::uint64_t RasterWorker::Request(std::string svg, int width, int height) {
    std::lock_guard lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    jobs_.push_back({ticket, std::move(svg), width, height});
    wake_.notify_one();
    return ticket;
}

// Reads done_, so the caller must hold mutex_. A ticket already taken counts as not done, and
// waiting for it lasts the whole limit.
bool RasterWorker::IsDone(std::uint64_t ticket) const {
    return std::any_of(done_.begin(), done_.end(),
                       [ticket](const Done& d) { return d.ticket == ticket; });
}

bool RasterWorker::Wait(std::uint64_t ticket, std::chrono::duration<double> limit) {
    std::unique_lock lock(mutex_);
    return finished_.wait_for(lock, limit, [&] { return IsDone(ticket); });
}

std::vector<RasterWorker::Done> RasterWorker::Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void RasterWorker::Drop() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
    for (Done& done : done_)
        SDL_FreeSurface(done.raster.surface);
    done_.clear();
    // With tickets 1 to 3 issued this becomes 4: a running job 3 is freed when it ends, while the
    // next request, 4, is kept.
    droppedBelow_ = nextTicket_;
}

void RasterWorker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while rasterising, so Request, Take and Wait are not held up by a slow sprite.
        lock.unlock();
        SvgRaster raster = RasteriseSvg(job.svg, job.width, job.height);
        lock.lock();
        if (job.ticket < droppedBelow_) {
            SDL_FreeSurface(raster.surface);
            continue;
        }
        // A failed raster is delivered too, with a null surface and its error, so a waiter is
        // still woken.
        done_.push_back({job.ticket, std::move(raster)});
        finished_.notify_all();
    }
    SDL_TLSCleanup();  // SDL's per-thread state (a failure's text) on a thread it did not make
}

}  // namespace engine
