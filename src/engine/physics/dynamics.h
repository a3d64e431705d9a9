#pragma once

#include <memory>
#include <vector>

namespace Engine {

class RigidBody;

/// Moves the awake rigid bodies, once a frame.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

private:
    struct World;
    struct Twin;
    struct Entry {
        RigidBody* body;
        std::unique_ptr<Twin> twin; ///< made at its first step, when its mass and its collider are settled
    };

    void Step();

    std::unique_ptr<World> world; ///< made for the first body that moves
    std::vector<Entry> entries;
};

} // namespace Engine
