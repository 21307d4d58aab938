#pragma once
// SVG rasterising for the sprite library, on the caller's thread or on a worker of its own.
//
// RasterWorker rasterises on one thread of its own, so a frame never waits for a raster longer
// than it chooses to: Wait gives up after a time and Take collects what is done later. Only
// surfaces are made there; textures are made by the thread that draws.

#include <SDL2/SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// A raster in the screen's pixel order (ARGB8888), with whether no pixel lets anything show
// through. Pitfall: the caller frees the surface.
struct SvgRaster {
    SDL_Surface* surface = nullptr;  // null when it failed
    bool opaque = false;
    std::string error;  // why it failed
};

// Rasterises an SVG document to exactly width × height pixels.
SvgRaster RasteriseSvg(std::string_view svg, int width, int height);

class RasterWorker {
public:
    RasterWorker();
    ~RasterWorker();  // drops what is queued and frees what was not taken
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    struct Done {
        std::uint64_t ticket;
        SvgRaster raster;
    };

    // Queues a raster; the ticket names it in Done.
    std::uint64_t Request(std::string svg, int width, int height);
    // Waits up to `limit` for the ticket's raster; true once it is done (Take it).
    bool Wait(std::uint64_t ticket, std::chrono::duration<double> limit);
    // Every raster done since the last call, oldest first.
    std::vector<Done> Take();
    // Forgets everything queued and done; what is being rasterised is dropped when it ends.
    void Drop();

private:
    struct Job {
        std::uint64_t ticket;
        std::string svg;
        int width, height;
    };
    void Run(std::stop_token stop);
    bool IsDone(std::uint64_t ticket) const;

    std::mutex mutex_;
    std::condition_variable_any wake_;  // a job was queued
    std::condition_variable finished_;  // a raster is done
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::uint64_t nextTicket_ = 1;
    std::uint64_t droppedBelow_ = 0;  // tickets under this were dropped
    std::jthread thread_;             // last: stopped and joined before the rest goes
};

}  // namespace engine
