#pragma once
// Walking: the way the terrain gives, followed by clicks. Each click sends the hero straight to the
// farthest node of the way it can reach in a straight line and the screen lets it click; a new click
// follows when the hero gets there, when the way is planned again (a new place sought, every second, or
// the hero standing still short of it), or when the camera has moved the point off the clickable screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Hands.h"
#include "Sight.h"
#include "Terrain.h"

namespace autoplay {

class Mover {
  public:
    enum class State { Walking, There, NoWay };
    // One frame toward the place `q` seeks; `what` names it (a new name plans afresh).
    State walk(const Sight& s, const Terrain& t, Hands& hands, const Terrain::Query& q,
               const std::string& what);
    // Forgets the way (a new level).
    void reset();
    // The steps left of the way planned last, 0 when none.
    int stepsLeft() const { return path_.empty() ? 0 : int(path_.size()) - index_; }
    const std::string& what() const { return what_; }
    const std::vector<Terrain::Node>& way() const { return path_; }

    // The hero's node (on its layer) in the sight.
    static Terrain::Node heroNode(const Sight& s, const Terrain& t);
    // Whether the hero walks in a straight line from its feet to the node's (to the box's feet), over no
    // exit but `exit`.
    static bool straight(const Terrain& t, double x0, double y0, const Terrain::Node& to, int exit = -1);
    static bool straight(const Terrain& t, double x0, double y0, const Box& to, int layer = 0, int exit = -1);

  private:
    bool there(const Sight& s, const Terrain::Query& q) const;
    void plan(const Sight& s, const Terrain& t, const Terrain::Query& q);

    std::vector<Terrain::Node> path_;
    int index_ = 0;
    std::string what_;
    int sincePlan_ = 0;
    int still_ = 0; // frames the hero has not moved
    double lastX_ = -1, lastY_ = -1;
    double targetX_ = -1, targetY_ = -1; // the point of the last click
    bool failed_ = false;
    Box planned_; // the target the way was planned to
};

} // namespace autoplay
