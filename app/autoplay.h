#pragma once
// AutoPlayer: a simple, deterministic player for the headless balance run. Once every game hour
// it looks at what it could buy (a tenant for an empty room, the next room, a facility unit the
// next room waits for, a piece of furniture, the public building, a waiter, a shop upgrade),
// estimates for each the coins per hour it would add, and takes the one that pays itself back
// soonest. When that one is not affordable yet it saves for it, and meanwhile takes only what
// pays itself back before the saving is done. It presses the game's own buttons (their entry
// points, which run the checked actions), so it can do nothing a player could not.

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/price.h"

namespace engine {
class Scene;
}

namespace game {
class CanvasControll;
class ConstManager;
class GameManager;
}  // namespace game

namespace app {

class AutoPlayer {
public:
    // What the game looked like at the end of a game hour.
    struct Hour {
        int day = 1;   // days of 24 game hours from the start
        int hour = 0;  // the clock's hour
        float coin = 0;
        int diamonds = 0, water = 0, electric = 0;
        float rent = 0;
        int roomsBuilt = 0, roomsOccupied = 0;
        int served = 0;          // sales since the start
        float satisfaction = 0;  // percent
        int publicLevel = 0, waiters = 0;
        int affordable = 0;  // actions the player could have paid for at the hour's check
        std::string bought;  // what the player did, "; " between
    };

    explicit AutoPlayer(engine::Scene& scene);

    // Runs once per frame of the headless run: plays at every new game hour, and goes on with
    // a recruitment under way (the recruit bar fills, then the contract is signed).
    void Frame();
    // Every game hour played so far.
    const std::vector<Hour>& Hours() const { return hours_; }
    // The CSV of every game hour, with a header line.
    void WriteCsv(std::ostream& out) const;
    // The day's one-line report.
    std::string DayLine(int day) const;

private:
    struct Choice {
        std::string what;
        game::Verdict verdict;  // what its action says now
        float cost = 0;         // coins it takes in all (a room's tenant included)
        float income = 0;       // coins per hour it is expected to add
        std::function<void()> buy;
        float Payback() const { return income > 0 ? cost / income : 1e30f; }
    };

    void PlayHour(int hour);
    std::vector<Choice> Choices();
    void AddTenantChoices(std::vector<Choice>& out);
    void AddRoomChoices(std::vector<Choice>& out);
    void AddFurnitureChoices(std::vector<Choice>& out);
    void AddShopChoices(std::vector<Choice>& out);
    const Choice* Pick(const std::vector<Choice>& choices) const;
    float IncomePerHour() const;
    float SalesPerHour() const;
    bool ShopIsFull() const;
    void Recruit(int room, int range);
    void FinishRecruitment();
    void Record(int hour);

    engine::Scene& scene_;
    game::GameManager& hub_;
    game::ConstManager& resources_;
    game::CanvasControll& canvas_;
    int lastHour_ = -1;
    // A recruitment under way: the room, and real seconds left before its contract is signed.
    int recruitRoom_ = -1;
    double signIn_ = 0;
    std::deque<int> servedByHour_;  // sales in each of the last 24 hours
    std::deque<bool> fullByHour_;   // whether the line was full at each of the last 24 hours
    int servedBefore_ = 0;
    std::vector<std::string> boughtThisHour_;
    std::vector<Hour> hours_;
};

}  // namespace app
