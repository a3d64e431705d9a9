/*
 * Runs state graphs written as JSON against probe states that log their enter, exit, pause and
 * resume calls, then compares the journal with the expected sequence, such as -A+B for a switch.
 * One group drives a single scene's machine by hand: Load builds it, Start enters it, and Fire
 * sets a trigger and runs one update. The other starts a top-level graph whose nodes are whole
 * scenes with machines of their own, and lets frames do the work. There only a scene's exit states
 * can lead to another scene.
 */
#include "framework/states/state_machine.h"
#include "framework/states/state_machine_driver.h"
#include "framework/states/state_manager.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <map>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes its calls into a journal: + enter, - exit, ( pause, ) resume.
class Probe : public State {
public:
    // The journal is held by reference and belongs to the fixture. limit and armed are fixed, so
    // that conditions can compare lives with another parameter or use a bool.
    explicit Probe(std::string& journal) : journal(journal) {
        DeclareTriggers({"Go", "Open", "Close"});
        DeclareParameter("lives", [this] { return lives; });
        DeclareParameter("limit", [] { return 3.5f; });
        DeclareParameter("armed", [] { return true; });
    }

    using State::DoTrigger;

    void OnWake() override { awake = true; }

    int lives = 0;
    bool awake = false;
    std::function<void()> onEnter = [] {};
    std::function<void()> onExit = [] {};

private:
    void OnStateEnter() override {
        // The mark is written before the hook runs, so a hook that throws still leaves its trace.
        Note('+');
        onEnter();
    }
    void OnStateExit() override {
        Note('-');
        onExit();
    }
    void OnStatePause() override { Note('('); }
    void OnStateResume() override { Note(')'); }
    void Note(char call) { journal += call + GetObject().name; }

    std::string& journal;
};

class StatesTest : public EngineTest {
protected:
    /// A probe for each letter, on an object of that name.
    void AddProbes(Scene& scene, std::string_view letters) {
        for (const char letter : letters)
            probes[letter] = scene.AddObject({letter}).Add<Probe>(journal);
    }

    std::string Journal() { return std::exchange(journal, {}); }

    std::string journal;
    // Loading a scene again puts its new probes under the same letters, replacing the references
    // to the old ones.
    std::map<char, Ref<Probe>> probes;
};

class SceneGraphTest : public StatesTest {
protected:
    // Probes are in place before the graph is loaded, because loading already reports states that
    // it can't find.
    SceneGraphTest() { AddProbes(SceneManager::Instance().Active(), "ABCD"); }

    void Load(std::string_view graph) {
        driver = &NewObject().Add<StateMachineBehaviour>(AssetNode::Parse(graph, "graph.json")).Driver();
    }

    void Start(std::string_view graph) {
        Load(graph);
        driver->Start();
        journal.clear();
    }

    /// What happens in the next update.
    std::string Fire(char probe, std::string_view trigger) {
        probes[probe]->DoTrigger(trigger);
        return Update();
    }

    std::string Update() {
        driver->Update();
        return Journal();
    }

    StateMachineDriver* driver = nullptr;
};

TEST_F(SceneGraphTest, AChainOfSwitchesEndsInOneUpdateAndStaleTriggersAreLost) {
    Start(
        R"({"entry": "A", "states": {"A": {"on": {"Go": "B"}}, "B": {"on": {"Go": "C"}}, "C": {"on": {"Go": "A"}}}})");
    probes['B']->onEnter = [&] { probes['B']->DoTrigger("Go"); };
    // C isn't current, so its Go is lost. Were it kept, the chain arriving at C below would go
    // straight on to A.
    EXPECT_EQ(Fire('C', "Go"), "");
    EXPECT_EQ(Fire('A', "Go"), "-A+B-B+C");
    EXPECT_EQ(Update(), "");
}

TEST_F(SceneGraphTest, ASelfEndingNodeWaitsForTheFlagWhichClearsItsTriggers) {
    Start(R"({"entry": "A", "states": {"A": {"endsItself": true, "on": {"Go": "B"}, "to": "C"}, "B": {}, "C": {}}})");
    EXPECT_EQ(Fire('A', "Go"), "");
    // Go alone couldn't move A, and it is forgotten when the flag ends the node: the switch leads
    // to C, not B.
    probes['A']->SetReadyToEnd();
    EXPECT_EQ(Update(), "-A+C");
    EXPECT_FALSE(probes['A']->ReadyToEnd());
}

TEST_F(SceneGraphTest, ASubStatePausesAndResetsItsParentAndIsNotResetItself) {
    Start(R"({"entry": "A", "states": {"A": {"on": {"Go": "C"}, "subStates": {"Open": "B"}}, "B": {}, "C": {}}})");
    probes['A']->SetReadyToEnd();
    // Opening B clears A's flag, and A's own triggers are ignored while it is paused. B, closed as
    // a sub-state, keeps its flag.
    EXPECT_EQ(Fire('A', "Open"), "(A+B");
    EXPECT_FALSE(probes['A']->ReadyToEnd());
    EXPECT_EQ(Fire('A', "Go"), "");

    probes['B']->SetReadyToEnd();
    EXPECT_EQ(Fire('B', "Close"), "-B)A");
    EXPECT_TRUE(probes['B']->ReadyToEnd());

    probes['A']->DoTrigger("Open");
    EXPECT_EQ(Fire('A', "Go"), "-A+C") << "a plain transition wins";
}

TEST_F(SceneGraphTest, AMachineAsASubStateClosesOnlyAtItsExit) {
    Start(R"({"entry": "A", "states": {
        "A": {"subStates": {"Open": "Chain"}},
        "Chain": {"entry": "B", "exit": "C", "states": {
            "B": {"on": {"Go": "C"}, "subStates": {"Open": {"node": "D", "close": "Go"}}}, "C": {}}},
        "D": {}}})");
    EXPECT_EQ(Fire('A', "Open"), "(A+B");
    // B isn't the machine's exit, so Close does nothing here; it works once C is reached. D closes
    // on Go because its entry names that trigger instead of the usual Close.
    EXPECT_EQ(Fire('B', "Close"), "");
    EXPECT_EQ(Fire('B', "Open"), "(B+D");
    EXPECT_EQ(Fire('D', "Go"), "-D)B");
    EXPECT_EQ(Fire('B', "Go"), "-B+C");
    EXPECT_EQ(Fire('C', "Close"), "-C)A");
}

TEST_F(SceneGraphTest, AMachinesTransitionsApplyAtItsExitAfterThatNodesOwn) {
    Start(R"({"entry": "M", "states": {
        "M": {"entry": "A", "exit": "B", "on": {"Go | Close": "C", "Open": "M"},
              "states": {"A": {"on": {"Open": "B"}}, "B": {"on": {"Close": "A"}}}},
        "C": {"on": {"Go": "M/B"}}}})");
    EXPECT_EQ(Fire('A', "Go"), "");
    EXPECT_EQ(Fire('A', "Open"), "-A+B");
    EXPECT_EQ(Fire('B', "Go"), "-B+C");
    EXPECT_EQ(Fire('C', "Go"), "-C+B");
    // Close appears both on B and on M; B's own wins, so it goes to A, not C.
    EXPECT_EQ(Fire('B', "Close"), "-B+A");
}

TEST_F(SceneGraphTest, SharedBlocksSkipWhatTheySayAboutTheUsingNode) {
    Start(R"({"entry": "A", "shared": {"Screen": {"on": {"Close": "A", "Go": "B"}, "subStates": {"Open": "C"}}},
              "states": {"A": {"use": "Screen"}, "B": {"use": "Screen"}, "C": {}}})");
    // In A the shared Close leads to A itself and is skipped; in B the same goes for the shared
    // Go.
    EXPECT_EQ(Fire('A', "Close"), "");
    EXPECT_EQ(Fire('A', "Go"), "-A+B");
    EXPECT_EQ(Fire('B', "Open"), "(B+C");
}

TEST_F(SceneGraphTest, ASecondTransitionOrSubStateToTheSameNodeIsIgnored) {
    Start(R"({"entry": "A", "states": {"A": {"on": {"Go": "B"}, "subStates": {"Open": "C"}}, "B": {}, "C": {}}})");
    StateMachine root(*driver, *driver->RootState());
    StateLink& a = *root.FindState("A");
    // Both additions have no condition, and an empty condition holds, so either would act in the
    // next update if it were accepted.
    root.CreateTransition(a, {root.FindState("B")->path, {}});
    a.AddSubState({root.FindState("C")->path, {}, {}});
    EXPECT_EQ(Update(), "") << "neither holds without its trigger";
    EXPECT_EQ(Fire('A', "Open"), "(A+C");
    EXPECT_EQ(Fire('C', "Close"), "-C)A");
    EXPECT_EQ(Fire('A', "Go"), "-A+B");
}

TEST_F(SceneGraphTest, ConditionsJoinTriggersAndComparisons) {
    probes['A']->lives = 3;
    probes['A']->DoTrigger("Go");
    const AssetNode source = AssetNode::Parse("{}", "graph.json");
    // And binds tighter than or: Open & Go | Go holds through the last Go alone. Evaluating
    // doesn't use up the trigger, as it serves several cases. Comparing a bool with an int, or
    // asking for its order, gives false and a log entry.
    const std::pair<const char*, bool> cases[] = {{"", true},
                                                  {"Go & Open", false},
                                                  {"Open & Go | Go", true},
                                                  {"lives > 3", false},
                                                  {"lives >= 3", true},
                                                  {"lives != 3", false},
                                                  {"lives < limit", true},
                                                  {"armed == true & Go", true},
                                                  {"armed != true", false},
                                                  {"armed == lives", false},
                                                  {"armed > false", false}};
    for (const auto& [text, holds] : cases)
        EXPECT_EQ(Transition::Parse(text, source).Evaluate(probes['A']->Parameters()), holds) << text;
    EXPECT_EQ(log.Take("Parameters armed (bool) and lives (int) have incompatible types"), 1);
    EXPECT_EQ(log.Take("has no order"), 1);
}

TEST_F(SceneGraphTest, ACycleThatHoldsAtOnceIsReportedAndDoesNotHang) {
    Start(R"({"entry": "A", "states": {"A": {"on": {"Go": "B"}}, "B": {"to": "C"}, "C": {"to": "B"}}})");
    // Once Go has led to B, neither B nor C needs a trigger, so the update would go round without
    // end; the error names the loop.
    EXPECT_THAT([&] { Fire('A', "Go"); }, ThrowsMessage<std::logic_error>(HasSubstr("C > B > C")));
}

TEST_F(SceneGraphTest, AStateThatFailsToExitStaysCurrentAndIsLeftOnceItCan) {
    Start(R"({"entry": "A", "states": {"A": {"on": {"Go": "B"}}, "B": {}}})");
    probes['A']->onExit = [] { throw std::runtime_error("stuck"); };
    EXPECT_THROW(Fire('A', "Go"), std::runtime_error);
    probes['A']->onExit = [] {};
    // The first mark is from the failed exit, since the throw kept Fire from reading the journal.
    // The second comes from the retry, which needs no new trigger.
    EXPECT_EQ(Update(), "-A-A+B");
}

TEST_F(SceneGraphTest, ADestroyedStateIsNeitherEnteredNorResumed) {
    Start(R"({"entry": "A", "states": {"A": {"subStates": {"Open": "B"}}, "B": {"on": {"Go": "C"}}, "C": {}}})");
    Fire('A', "Open");
    probes['A']->GetObject().Destroy();
    probes['C']->GetObject().Destroy();
    Frames();
    EXPECT_THAT([&] { Fire('B', "Close"); }, ThrowsMessage<NullReferenceError>(HasSubstr("Going out of a Substate")));
    EXPECT_THAT([&] { Fire('B', "Go"); }, ThrowsMessage<NullReferenceError>(HasSubstr("Switching to State C,")));
    // The targets are checked before B is left, so B has not exited in either case.
    EXPECT_EQ(Journal(), "");
}

TEST_F(SceneGraphTest, MistakesAreReportedWithFileAndNode) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"on": {"Go": "Nowhere"}})", "there is no node \"Nowhere\""},
        {R"({"state": "Missing"})", "no state called \"Missing\""},
        {R"({"state": "Probe"})", "more than one state"},
        {R"({"states": {"C": {}}})", "needs an entry"},
        {R"({"entry": "D", "states": {"C": {}}})", "has no node \"D\""},
        {R"({"entry": "C", "to": "A", "states": {"C": {}}})", "the machine has none"},
        {R"({"on": {"Go | Jump": "A"}})", "Probe never fires \"Jump\""},
        {R"({"on": {"health > 1": "A"}})", "Probe never exposes \"health\""},
        {R"({"subStates": {"Open": {"node": "A", "close": "Shut"}}})", "never fires \"Shut\""},
        {R"({"on": {"Go": "/Menu"}})", "only an exit of the scene"},
        {R"({"endItself": true})", "no meaning"},
        {R"({"on": {"Go": "A"}, "to": "A"})", "a second transition to \"A\""},
        {R"({"subStates": {"Open": "A", "Go": "A"}})", "a second sub-state \"A\""}};
    for (const auto& [node, complaint] : cases) {
        // Doubled braces are fmt's escape for single ones; the case's text becomes node B. Only
        // Load is called, so the mistake has to show before the machine starts.
        const std::string graph = fmt::format(R"({{"entry": "A", "states": {{"A": {{}}, "B": {}}}}})", node);
        EXPECT_THAT([&] { Load(graph); }, ThrowsMessage<AssetError>(testing::AllOf(
                                              HasSubstr("graph.json"), HasSubstr("/states/B"), HasSubstr(complaint))));
    }
}

TEST_F(SceneGraphTest, EditsKeepAMachinesTransitionsWithItsExitAndName) {
    Load(R"({"entry": "M", "states": {
        "M": {"entry": "A", "exit": "A", "on": {"Close": "C"}, "states": {"A": {"on": {"Go": "B"}}, "B": {}}},
        "C": {"on": {"Go": "M"}}}})");
    StateMachine root(*driver, *driver->RootState());
    StateMachine machine(*driver, *root.FindState("M"));
    // The exit moves from A to B, and M's Close transition goes along: below, A ignores Close
    // while B follows it to C. After the renaming, C's Go still finds the machine.
    machine.MakeExitStates({machine.FindState("B")});
    machine.RenameStateMachine("N");

    driver->Start();
    EXPECT_EQ(driver->CurrentState()->path.ToString(), " ►Scene ►N ►A");
    EXPECT_EQ(Fire('A', "Close"), "+A");
    EXPECT_EQ(Fire('A', "Go"), "-A+B");
    EXPECT_EQ(Fire('B', "Close"), "-B+C");
    EXPECT_EQ(Fire('C', "Go"), "-C+A");

    root.RemoveTransition(*root.FindState("N"), root.FindState("C")->path);
    Fire('A', "Go");
    EXPECT_EQ(Fire('B', "Close"), "");
}

class TopLevelTest : public StatesTest {
protected:
    TopLevelTest() {
        // B and C are both exits, so either can lead out of the scene; C also has a transition of
        // its own that starts Run anew.
        AddScene("Run", "ABC", R"({"entry": "A", "exit": ["B", "C"], "states": {
            "A": {"on": {"Open": "B", "Close": "C"}}, "B": {}, "C": {"on": {"Open": "/Run"}}}})");
        AddScene("Between", "L", R"({"entry": "L", "exit": "L", "states": {"L": {}}})");
    }

    /// The machine is added before its states.
    void AddScene(const std::string& name, const char* letters, const char* graph) {
        // The builder runs whenever the scene is loaded, after this call has returned, so it
        // copies its parameters; the character pointers must refer to literals.
        SceneManager::Instance().Register(name, [=, this](Scene& scene) {
            journal += "[" + name + "]";
            scene.AddObject(StateMachineBehaviour::DefaultName(name))
                .Add<StateMachineBehaviour>(AssetNode::Parse(graph, name));
            AddProbes(scene, letters);
            Probe& first = *probes[letters[0]];
            first.onEnter = [&first] { EXPECT_TRUE(first.awake); };
        });
    }

    void Start(std::string_view run, bool betweenIsAdditive = false) {
        StateManager::Switches().manualInitialization = true;
        // The parameter fills in the Run node; Between leads back to Run once its state is ready
        // to end.
        const auto graph = fmt::format(R"({{"entry": "Run", "states": {{"Run": {},
            "Between": {{"loadAsync": true, "additive": {}, "endsItself": true, "to": "Run"}}}}}})",
                                       run, betweenIsAdditive);
        StateManager::InitializeManually(AssetNode::Parse(graph, "top.json"));
        Frames();
    }

    std::string Fire(char probe, std::string_view trigger) {
        probes[probe]->DoTrigger(trigger);
        Frames(3);
        return Journal();
    }
};

TEST_F(TopLevelTest, PassingThroughAnotherSceneRebuildsTheFirst) {
    Start(R"({"on": {"Go": "Between"}})");
    EXPECT_EQ(Journal(), "[Run]+A");
    EXPECT_EQ(Fire('A', "Go"), "") << "only an exit reaches the top level";
    EXPECT_EQ(Fire('A', "Open"), "-A+B");

    probes['B']->DoTrigger("Go");
    Frames();
    EXPECT_TRUE(StateManager::LoadOp());
    EXPECT_TRUE(StateManager::ActiveStates().empty());
    Frames(5);
    EXPECT_FALSE(StateManager::LoadOp());
    EXPECT_EQ(Journal(), "-B[Between]+L");

    probes['L']->SetReadyToEnd();
    Frames(2);
    // Run is built a second time, so probes now holds a new A.
    EXPECT_EQ(Journal(), "-L[Run]+A");
    EXPECT_THAT(StateManager::ActiveStates(), testing::ElementsAre(probes['A'].Get()));
}

TEST_F(TopLevelTest, AnAddedSceneLeavesTheFirstLoadedAndBothAreThenEnteredWithoutALoad) {
    Start(R"({"on": {"Go": "Between"}})", true);
    Fire('A', "Open");
    EXPECT_EQ(Fire('B', "Go"), "-B[Between]+L");
    EXPECT_EQ(Fire('B', "Go"), "") << "the first scene's machine stands still";

    probes['L']->SetReadyToEnd();
    Frames();
    // There is no load mark, as Run was never unloaded. Restarting its machine first leaves B,
    // where it stood still, then enters A.
    EXPECT_EQ(Journal(), "-L-B+A");
    EXPECT_EQ(Fire('A', "Open"), "-A+B");
    // Between is still loaded too, so its machine leaves and re-enters L in the same way.
    EXPECT_EQ(Fire('B', "Go"), "-B-L+L");
}

TEST_F(TopLevelTest, AFailingExitIsLoggedAndTheNextSceneStillLoads) {
    Start(R"({"on": {"Go": "Between"}})");
    Fire('A', "Open");
    probes['B']->onExit = [] { throw std::runtime_error("stuck"); };
    // Unlike inside a scene, where a failing exit keeps the state current, the switch goes on.
    EXPECT_EQ(Fire('B', "Go"), "-B[Between]+L");
    EXPECT_EQ(log.Take("stuck"), 1);
}

TEST_F(TopLevelTest, TheVerboseLogNamesStatesInFull) {
    StateManager::Switches().verbose = true;
    Start("{}");
    EXPECT_TRUE(log.Contains(" > Retrieving State Driver Reference..."));
    EXPECT_TRUE(log.Contains("State Entered (MorvaleTools::StateMachine::StateMachineBehaviour on RunStateMachine)"));
}

TEST_F(TopLevelTest, AnExitsOwnTransitionComesFirstAndALoadedSceneIsOnlyRestarted) {
    Start(R"({"on": {"Open": "Between"}})");
    Fire('A', "Close");
    // Both C and the Run node react to Open; C's own target, Run, wins over Between. C is left
    // once by the switch and once by the restart, and nothing is loaded.
    EXPECT_EQ(Fire('C', "Open"), "-C-C+A");
}

TEST_F(TopLevelTest, AMachineUnderAnotherNameIsNotEntered) {
    // The scene's machine carries the default name, so a node asking for Other enters nothing.
    Start(R"({"behaviour": "Other"})");
    Frames(3);
    EXPECT_EQ(Journal(), "[Run]");
}

TEST_F(TopLevelTest, ATriggerThatNoExitFiresIsReportedOnEntry) {
    // Run's exits declare only Go, Open and Close, so Jump can't come from any of them.
    EXPECT_THAT([&] { Start(R"({"on": {"Jump": "Between"}})"); },
                ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("top.json"), HasSubstr("never fires \"Jump\""))));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
