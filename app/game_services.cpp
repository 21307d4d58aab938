/*
 * Builds the engine services from a set of options and hands them to worlds. Create runs the steps
 * that can fail in order: the constructor picks clock and network, then the store opens on that
 * clock, the translations load from the content, and text and audio start. CreateWorld passes the
 * services on as plain pointers and adds per-frame work for the simulated clock and the store.
 */
#include "app/game_services.h"

#include <cstdlib>
#include <iostream>

#include "engine/platform/memory.h"
#include "engine/ui/event_system.h"

namespace app {

std::filesystem::path DefaultContentRoot() {
    // An empty variable counts as unset, so it falls through to the source tree.
    if (const char* dir = std::getenv("TOWER_CONTENT_DIR"); dir && *dir) return dir;
    return std::filesystem::path(TOWER_SOURCE_DIR) / "content";
}

GameServices::GameServices(const ServiceOptions& options)
    : random_(options.seed),
      content_(options.contentRoot),
      sprites_(options.contentRoot / "sprites") {
    if (options.fakeClock) {
        // clock_ takes ownership below; the raw pointer is taken before the move and keeps the
        // FakeClock type, which CreateWorld needs to call Advance.
        auto fake =
            std::make_unique<engine::FakeClock>(*options.fakeClock, options.utcOffsetMinutes);
        fakeClock_ = fake.get();
        clock_ = std::move(fake);
    } else {
        clock_ = std::make_unique<engine::SystemClock>();
    }
    if (options.network) {
        // A supplied network is borrowed: ownNetwork_ stays empty and the caller keeps the object
        // alive.
        network_ = *options.network;
    } else {
        ownNetwork_ = std::make_unique<engine::Network>();
        network_ = ownNetwork_.get();
    }
}

GameServices::~GameServices() = default;

std::unique_ptr<GameServices> GameServices::Create(const ServiceOptions& options,
                                                   std::string& error) {
    engine::ReturnLargeBlocksWhenFreed();  // rasters come and go during a zoom
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<GameServices> services(new GameServices(options));
    engine::StoreOptions storeOptions;
    storeOptions.clock = services->clock_.get();
    services->store_ = engine::Store::Open(options.dataDir, error, storeOptions);
    if (!services->store_) return nullptr;
    if (auto loaded = services->localization_.LoadTables(services->content_); !loaded) {
        error = loaded.Error().Text();
        return nullptr;
    }
    if (options.text) {
        try {
            services->text_ = std::make_unique<engine::TextSystem>();
            services->textRenderer_ =
                std::make_unique<engine::TextRenderer>(services->text_->Fonts());
        } catch (const std::exception& e) {
            error = std::string("cannot start text: ") + e.what();
            return nullptr;
        }
    }
    // Captures the address of content_, which stays valid because the services live on the heap
    // and only their unique_ptr moves.
    auto resolver = [content = &services->content_](std::string_view name) {
        return content->ResolveAsset(name, {".ogg", ".wav"});
    };
    services->audio_ =
        options.sound ? engine::Audio::Open(resolver) : engine::Audio::OpenSilent(resolver);
    return services;
}

std::unique_ptr<engine::World> GameServices::CreateWorld() {
    engine::Services s;
    s.clock = clock_.get();
    s.random = &random_;
    s.prefs = &store_->Prefs();
    s.save = &store_->Saves();
    s.content = &content_;
    s.templates = &templates_;
    s.localization = &localization_;
    s.audio = audio_.get();
    s.input = &input_;
    s.sprites = &sprites_;
    // Null when the services were created with text off.
    s.text = text_.get();
    s.network = network_;
    auto world = std::make_unique<engine::World>(s);
    tweens_.Install(*world);
    engine::EventSystem::Install(*world);
    engine::World* w = world.get();
    if (fakeClock_) {
        world->AddSystem(engine::Phase::kInput,
                         [this, w] { fakeClock_->Advance(w->GetTime().UnscaledDeltaTime()); });
    }
    // lastCommit belongs to this closure, so each world counts from its own time 0. With an
    // interval of 5, a frame at 4.9 s skips the commit and one at 5.0 s commits. The interval is
    // read every frame, so a change reaches existing worlds. The backup check runs even on frames
    // that skip the commit.
    world->AddSystem(engine::Phase::kCommit, [this, w, lastCommit = 0.0]() mutable {
        const double now = w->GetTime().UnscaledNow();
        if (now - lastCommit >= commitInterval_) {
            store_->Commit();
            lastCommit = now;
        }
        store_->BackupIfDue(now);
    });
    return world;
}

}  // namespace app
