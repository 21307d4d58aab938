#pragma once
// Writing a prepared state into a store: the fixtures of tests and of the headless runs.
//
// The fixture is a JSON object with two optional members:
//   "prefs": {"Coin": 5000.0, "Diamond": 40, "offlineTime": "2026-12-23T10:00:00Z"}
//   "saves": {"roomUnlockList": [3, 4, 1], "roomDetail0": {"isFull": true}}
// A preference's JSON type picks its store type: an integer is an int, a number with a
// fraction part (5000.0 included) a float, a string a string; each must fit its type. A save value
// is stored as it stands. Anything else is refused before the store is touched, so a bad fixture
// changes nothing.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Store;

// Writes the fixture into the store (uncommitted, like any write). Returns false with the
// reason in `error` when the fixture is malformed.
bool ImportFixture(Store& store, const nlohmann::json& fixture, std::string& error);

}  // namespace engine
