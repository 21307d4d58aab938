// store_fixture FIXTURE.json DATA_DIR: writes a prepared state into the game's store in
// DATA_DIR (created when missing), for headless runs and screenshots of a given situation.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "engine/store/store_import.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: store_fixture FIXTURE.json DATA_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "store_fixture: cannot read " << argv[1] << "\n";
        return 1;
    }
    const nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
    if (fixture.is_discarded()) {
        std::cerr << "store_fixture: " << argv[1] << " is not valid JSON\n";
        return 1;
    }
    std::string error;
    auto store = engine::Store::Open(argv[2], error);
    if (!store) {
        std::cerr << "store_fixture: " << error << "\n";
        return 1;
    }
    if (!engine::ImportFixture(*store, fixture, error)) {
        std::cerr << "store_fixture: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    store->Commit();
    return 0;
}
