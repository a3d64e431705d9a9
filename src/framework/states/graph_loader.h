#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

/// State graphs are the files of assets/states/. A scene's graph:
///
///     {
///       "entry": "Init",
///       "exit": ["Replay", "ToMenu"],            // one name or several: where the top level may take over
///       "shared": {                              // "on" and "subStates" that several nodes "use"
///         "Screen": {"on": {"OpenGarage": "Garage"}, "subStates": {"OpenOptions": "Options"}}
///       },
///       "states": {
///         "Init":    {"state": "InitState", "endsItself": true, "to": "Home"},
///         "Home":    {"use": "Screen", "on": {"Play | PlayAgain": "Replay"}, "subStates": {"VisitPopups": "Popups"}},
///         "Garage":  {"use": "Screen", "on": {"Back": "Home"}},
///         "Options": {"state": "OptionsPanel"},
///         "Popups":  {"entry": "Gift", "exit": "Done", "close": "Exit", "states": {
///           "Gift": {"on": {"Close": "Done"}},
///           "Done": {"state": "GenericExitState"}
///         }},
///         "Replay":  {"state": "ReplayState"},
///         "ToMenu":  {"on": {"Exit": "/MainMenu"}}
///       }
///     }
///
/// "state"       The node's component among the scene's states, active or not: by its class name or, where that is not
///               unique, by its object's name. Left out, it is the node's own name. Nodes may share a component.
/// "on"          Condition to target, in order of priority; the node's own come before those it uses.
/// "to"          A target taken without a condition when nothing in "on" holds.
/// "endsItself"  Nothing is evaluated until the state has set `ReadyToEnd`.
/// "subStates"   Condition to the node that opens over this one, or to {"node": ..., "close": ...}.
/// "close"       The condition under which this node, as a sub-state, returns to the node under it: "Close" unless
///               given. A plain switch out of a sub-state leaves that node paused.
/// "use"         One or several shared blocks; what they say about the using node itself is skipped.
/// "states"      Makes the node a machine, entered at its "entry". Its "on", "to" and "close" apply at its "exit".
///
/// A condition is a trigger that the node's state declares, or a comparison of its parameters ("lives >= 2"); "&" and
/// then "|" join them, and "" always holds. A target is looked for among the node's siblings, then outwards;
/// "Popups/Gift" reaches into a machine, and an exit of the scene may name a top-level node as "/MainMenu".
///
/// StateManager.json, the top level, has the same form with scenes for nodes. Its conditions are evaluated on the
/// scene's current state, and only while that is one of the scene's exits:
///
///     {"entry": "Splash", "states": {
///       "Splash": {"endsItself": true, "to": "Game"},
///       "Game":   {"loadAsync": true, "on": {"OnInit": "LoadingGame", "Exit": "MainMenu"}}, ...
///
/// "scene" is the node's name unless given, "behaviour" the name of the object that holds the scene's machine (see
/// `AddStateMachine`), and "additive" keeps the loaded scenes. A scene that is loaded already is entered again without
/// being rebuilt; to rebuild it, pass through another.
namespace MorvaleTools::StateMachine {

class State;
class StateDriver;
class StateLink;

// Every mistake is an `AssetError` that names the file and the node.

void LoadSceneGraph(StateDriver& driver, const AssetNode& graph, const std::vector<State*>& sceneStates);
void LoadTopLevelGraph(StateDriver& driver, const AssetNode& graph);
/// What can be checked only once a top-level node has its scene: that the two graphs fit at the scene's exits.
void CheckSceneExits(const StateDriver& topLevel, const StateLink& sceneNode);

} // namespace MorvaleTools::StateMachine
