/*
 * Builds a driver's nodes, transitions and sub-states from a state graph and fails on references
 * or conditions that cannot work. Loading takes two passes: AddStates creates the whole tree with
 * its entries and exits, then LinkStates resolves the targets, which may name nodes described
 * later in the file. Conditions are checked against the states at the exits, so they too need the
 * finished tree. CheckSceneExits is a later step of its own, as it compares two loaded graphs.
 */
#include "framework/states/graph_loader.h"

#include "framework/states/state_machine.h"
#include "framework/states/state_machine_driver.h"
#include "framework/utils/string_utils.h"

namespace MorvaleTools::StateMachine {
namespace {

namespace StringUtils = Morvale::Halcyn::Framework::StringUtils;

// These two begin the paths of the two kinds of graph and must differ, because CheckSceneExits
// tells by the first level where a transition leads.
constexpr const char* topLevelRoot = "StateManager";
constexpr const char* sceneRoot = "Scene";
constexpr const char* defaultClose = "Close";

/// A member that may be absent, one value or a list of them.
std::vector<AssetNode> ListOf(const AssetNode& node, std::string_view key) {
    const auto member = node.Find(key);
    if (!member)
        return {};
    // A single value is wrapped in a list, so callers loop in the same way over one or several.
    return member->IsArray() ? member->Items() : std::vector{*member};
}

std::vector<std::pair<std::string, AssetNode>> MembersOf(const AssetNode& node, std::string_view key) {
    const auto member = node.Find(key);
    return member ? member->Members() : std::vector<std::pair<std::string, AssetNode>>();
}

// Optional fields are read with defaults, so without this check a misspelt name would pass
// unnoticed.
void AllowOnly(const AssetNode& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, member] : node.Members())
        member.Require(std::ranges::find(keys, key) != keys.end(), "this field has no meaning here");
}

/// Whatever the transition asks for, one of the nodes that it is evaluated on must declare.
void RequireDeclared(const Transition& transition, const std::vector<StateLink*>& nodes, const AssetNode& source) {
    const auto declares = [](const StateLink* node, const SingleCondition& single) {
        return node->state && single.UndeclaredName(node->state->Parameters()).empty();
    };
    // Without nodes the check fails here, before the message below needs the front one, whose
    // state gives the error its class name.
    const State* first = nodes.empty() ? nullptr : nodes.front()->state.Get();
    source.Require(first, "this is evaluated at an exit, and the machine has none");
    // Each single condition is looked up by itself, so in "A & B" one exit may declare A and
    // another B.
    for (const Condition& condition : transition.conditions)
        for (const SingleCondition& single : condition.conditions)
            if (std::ranges::none_of(nodes, [&](const StateLink* node) { return declares(node, single); }))
                source.Fail(fmt::format("{} never {} \"{}\"", ClassName(typeid(*first)),
                                        single.isTrigger ? "fires" : "exposes",
                                        single.UndeclaredName(*nodes.front()->Parameters())));
}

class GraphLoader {
public:
    /// The top level has no states.
    GraphLoader(StateDriver& driver, const AssetNode& graph, const std::vector<State*>* sceneStates)
        : driver(driver), graph(graph), sceneStates(sceneStates) {}

    void Load() {
        AllowOnly(graph, {"entry", "exit", "states", "shared"});
        // Shared blocks are checked here, so a wrong field is reported even in a block that no
        // node uses.
        for (const auto& [name, block] : MembersOf(graph, "shared"))
            AllowOnly(block, {"on", "subStates"});

        StateLink& root = driver.AddNode({IsTopLevel() ? topLevelRoot : sceneRoot});
        root.source = graph;
        AddStates(root);
        LinkStates(root);
    }

private:
    // The driver decides this, not sceneStates. A driver that is not the manager needs a list of
    // states, since Describe then leads to FindState, which dereferences it.
    bool IsTopLevel() const { return driver.IsManager(); }

    // Calls itself through Describe for a node that has "states", so an inner machine has its
    // nodes, entry and exits before the outer one sets its own.
    void AddStates(StateLink& machine) {
        const AssetNode& source = *machine.source;
        machine.isMachine = true;
        StateMachine editor(driver, machine);
        for (const auto& [name, description] : source["states"].Members()) {
            StateLink& node = editor.AddState(name);
            // Has to be set before Describe, which reads it; linking and error messages use it
            // later.
            node.source = description;
            Describe(node);
        }

        const auto child = [&](const AssetNode& reference) {
            StateLink* node = editor.FindState(reference.As<std::string>());
            reference.Require(node, "the machine has no node \"" + reference.As<std::string>() + "\"");
            return node;
        };
        source.Require(source.Has("entry"), "a machine needs an entry");
        editor.MakeEntryState(*child(source["entry"]));
        // Stays empty when the machine has no "exit".
        std::vector<StateLink*> exits;
        std::ranges::transform(ListOf(source, "exit"), std::back_inserter(exits), child);
        editor.MakeExitStates(exits);
    }

    void Describe(StateLink& node) {
        const AssetNode& source = *node.source;
        // Read for nodes of each kind, but a machine that has this field is then refused, because
        // its list of allowed fields lacks it.
        node.endsItself = source.Get("endsItself", false);
        if (IsTopLevel()) {
            AllowOnly(source, {"scene", "behaviour", "additive", "loadAsync", "endsItself", "on", "to", "use"});
            node.isDriver = true;
            node.scene = source.Get("scene", std::string(node.Name()));
            // Derived from the scene, not from the node's name, so the scene must be settled
            // first.
            node.behaviourName = source.Get("behaviour", StateMachineBehaviour::DefaultName(node.scene));
            node.additive = source.Get("additive", false);
            node.loadAsync = source.Get("loadAsync", false);
        } else if (source.Has("states")) {
            AllowOnly(source, {"entry", "exit", "states", "on", "to", "close", "use"});
            AddStates(node);
        } else {
            AllowOnly(source, {"state", "endsItself", "on", "to", "subStates", "close", "use"});
            node.state = FindState(source.Get("state", std::string(node.Name())), source);
        }
    }

    // A unique class name wins over an object's name. With two OptionsPanel components on objects
    // Left and Right, "OptionsPanel" matches two by class and none by object and fails, while
    // "Left" finds one.
    State& FindState(const std::string& name, const AssetNode& source) const {
        std::vector<State*> byClass;
        std::vector<State*> byObject;
        for (State* state : *sceneStates) {
            if (ClassName(typeid(*state)) == name)
                byClass.push_back(state);
            if (state->GetObject().name == name)
                byObject.push_back(state);
        }
        if (byClass.size() == 1)
            return *byClass.front();
        if (byObject.size() == 1)
            return *byObject.front();
        source.Fail(fmt::format("the scene has {} state called \"{}\"",
                                byClass.empty() && byObject.empty() ? "no" : "more than one", name));
    }

    /// Inner machines go first, so that at a shared exit their transitions come before those of the outer ones.
    void LinkStates(StateLink& machine) {
        StateMachine editor(driver, machine);
        for (StateLink* node : editor.States()) {
            const AssetNode& source = *node->source;
            if (node->isMachine)
                LinkStates(*node);
            // The order of these steps is the order of priority: the node's own conditions, then
            // those of the shared blocks, and last "to", whose empty condition always holds and
            // would hide whatever came after it.
            LinkBlock(editor, *node, source, false);
            for (const AssetNode& use : ListOf(source, "use"))
                LinkBlock(editor, *node, graph["shared"][use.As<std::string>()], true);
            if (const auto target = source.Find("to"))
                AddTransition(editor, *node, "", *target);
        }
    }

    void LinkBlock(StateMachine& editor, StateLink& node, const AssetNode& block, bool shared) {
        // A shared block may name the node that uses it. If "Screen" sends OpenGarage to Garage,
        // Home gets that transition and Garage itself skips it.
        for (const auto& [condition, target] : MembersOf(block, "on"))
            if (!shared || Resolve(node, target) != node.path)
                AddTransition(editor, node, condition, target);

        for (const auto& [condition, description] : MembersOf(block, "subStates")) {
            description.Require(node.state.Get(), "only a state can have sub-states");
            // The short form is the node's name itself; the long form is an object that names it
            // under "node".
            const StatePath path = Resolve(node, description.IsString() ? description : description["node"]);
            if (!shared || path != node.path)
                AddSubState(node, condition, path, description);
        }
    }

    void AddTransition(StateMachine& editor, StateLink& node, std::string_view condition, const AssetNode& target) {
        const StatePath path = Resolve(node, target);
        // The limit of one transition per target spans "on", the used blocks and "to", so a target
        // in a shared block may not be repeated in the node's own "on".
        target.Require(!node.HasTransitionTo(path), SecondEntry("transition to", path));
        editor.CreateTransition(node, {path, Checked(condition, node, target)});
    }

    void AddSubState(StateLink& node, std::string_view condition, const StatePath& path, const AssetNode& description) {
        const StateLink* opened = driver.GetStateLink(path);
        // Resolve returns a top-level path without looking it up, and the scene's driver has no
        // such node, so it is refused here.
        description.Require(opened, "a sub-state must be a node of this graph");
        description.Require(!node.HasSubState(path), SecondEntry("sub-state", path));
        // A "close" given where the sub-state is opened goes before the opened node's own, and
        // "Close" is the last resort. In the header's example, Popups opened by its plain name
        // closes on its own "Exit".
        const AssetNode& closing = description.IsObject() && description.Has("close") ? description : *opened->source;
        // The opening condition is checked against the node underneath, the closing one against
        // the opened node, since each is evaluated when that node is left.
        node.AddSubState({path, Checked(condition, node, description),
                          Checked(closing.Get<std::string>("close", defaultClose), *opened, closing)});
    }

    /// A second one would be ignored.
    static std::string SecondEntry(std::string_view what, const StatePath& path) {
        return fmt::format("a second {} \"{}\": join the conditions with \"|\"", what, path.Last());
    }

    /// The condition, which is evaluated when `node` is left.
    Transition Checked(std::string_view condition, const StateLink& node, const AssetNode& source) const {
        Transition transition = Transition::Parse(condition, source);
        // At the top level the conditions concern states inside scenes, which this graph does not
        // hold; CheckSceneExits checks them once the scene is there.
        if (!IsTopLevel())
            RequireDeclared(transition, driver.FindFurthestExits(node.path), source);
        return transition;
    }

    StatePath Resolve(const StateLink& from, const AssetNode& reference) const {
        const auto text = reference.As<std::string>();
        if (text.starts_with('/') && !IsTopLevel()) {
            // The node may be nested: it is enough that one of its own furthest exits is also a
            // furthest exit of the whole scene.
            const auto isSceneExit = [&](const StateLink* exit) { return driver.IsFurthestExit(*exit, {sceneRoot}); };
            reference.Require(std::ranges::any_of(driver.FindFurthestExits(from.path), isSceneExit),
                              "only an exit of the scene may name a top-level node");
            // "/MainMenu" becomes StateManager, MainMenu. Whether that node exists cannot be told
            // from the scene's driver, so CheckSceneExits finds out.
            return {topLevelRoot, text.substr(1)};
        }

        StatePath tail;
        for (const std::string& level : StringUtils::Split(text, '/'))
            tail = tail + level;
        // Starts among the siblings and goes one level outwards at a time, so the nearest match
        // wins. From Scene/Popups/Gift, "Home" is tried as Scene/Popups/Home and then found as
        // Scene/Home.
        for (StatePath scope = from.path - 1; scope.HasPath(); scope = scope - 1)
            if (driver.GetStateLink(scope + tail))
                return scope + tail;
        reference.Fail("there is no node \"" + text + "\"");
    }

    StateDriver& driver;
    const AssetNode& graph;
    // Null for the top level, whose nodes are scenes and have no component to find.
    const std::vector<State*>* sceneStates;
};

} // namespace

void LoadSceneGraph(StateDriver& driver, const AssetNode& graph, const std::vector<State*>& sceneStates) {
    GraphLoader(driver, graph, &sceneStates).Load();
}

void LoadTopLevelGraph(StateDriver& driver, const AssetNode& graph) {
    GraphLoader(driver, graph, nullptr).Load();
}

// The scene node's behaviour must be set before this call, because the exits are taken from its
// driver.
void CheckSceneExits(const StateDriver& topLevel, const StateLink& sceneNode) {
    const std::vector<StateLink*> exits = sceneNode.behaviour->Driver().FindFurthestExits({sceneRoot});
    // From the top level down: what makes the scene node end must be declared by a state at one of
    // the scene's exits.
    for (const StateTransition& leaving : sceneNode.transitions)
        RequireDeclared(leaving.transition, exits, *sceneNode.source);

    // From the scene up: a transition at an exit that leads to the top level must name a node that
    // exists there. Transitions within the scene were resolved on loading and are passed over.
    for (const StateLink* exit : exits)
        for (const auto* list : {&exit->transitions, &exit->nestedTransitions})
            for (const StateTransition& leaving : *list)
                if (leaving.toState[0] == topLevelRoot && !topLevel.GetStateLink(leaving.toState))
                    exit->source->Fail(fmt::format("there is no top-level node \"{}\"", leaving.toState.Last()));
}

} // namespace MorvaleTools::StateMachine
