/*
 * Turns the command line into one run and its exit code: 2 when the arguments do not parse, 0
 * after help or version, 1 when a std::exception escapes, otherwise what Run returns.
 */
#include <iostream>
#include <variant>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        std::cerr << "tenant-tower: " << error->message << "\n" << app::Usage();
        return 2;
    }
    // Cannot throw: the error alternative has already returned.
    const auto& options = std::get<app::Options>(parsed);
    if (options.mode == app::Mode::kHelp) {
        std::cout << app::Usage();
        return 0;
    }
    if (options.mode == app::Mode::kVersion) {
        std::cout << "tenant-tower " << TOWER_VERSION << "\n";
        return 0;
    }
    try {
        return app::GameApp(options).Run();
    } catch (const std::exception& e) {
        // Bad content and the like stop the game with one clear message.
        std::cerr << "tenant-tower: " << e.what() << "\n";
        return 1;
    }
}
