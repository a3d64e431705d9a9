#pragma once

#include "dice.h"

#include <set>
#include <string>

namespace Engine {
class Object;
}

namespace Morvale::Halcyn::Testing {

class WatchedGame;

/// Does whatever a person, a cat or a device could do to the game.
class RandomPlayer {
public:
    RandomPlayer(WatchedGame& game, std::uint64_t seed) : game(game), dice(seed) {}

    /// Some seconds of play in one temper: frantic, idle, or flying in earnest.
    void PlayASpell();
    /// Lifts every finger and key.
    void LetGo();

private:
    /// Acts `count` times, with gaps of up to that many seconds.
    void Fidget(int count, double longestGap);
    void Fly();
    void Act();

    void ClickAButton();
    void ClickAnywhere();
    void Drag();
    void HoldOrLift();
    void PressAKey();
    void PressEscape();
    void Type();
    void UseAController();
    void LookAway();
    void Stall();
    void MoveTheClock();
    void Resize();
    void Restart();

    /// One that a click would reach; null when there is none.
    Engine::Object* PickAButton();
    /// As the driver takes it: often on a button, otherwise anywhere.
    std::string Place();

    WatchedGame& game;
    Dice dice;
    std::set<std::string> releases; ///< the commands that let go of what is held
};

} // namespace Morvale::Halcyn::Testing
