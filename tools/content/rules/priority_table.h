#pragma once

// The facts the priority questions are asked from: which paths at an intersection conflict and
// who gives way on roads of equal rank, and the road users met there.

#include "rules/rules_common.h"

namespace rules {

// The learner comes from the south. Every row is a pair of paths that cross or end in the same
// lane, with who gives way when both roads are of equal rank.
struct Conflict
{
    Turn mine;
    Arm from;
    Turn theirs;
    bool iGiveWayOnEqualRoads;
};

inline const Conflict kConflicts[] = {
    // From the right: the right-hand rule makes me give way whatever either of us does.
    {Turn::Straight, Arm::East, Turn::Straight, true},
    {Turn::Straight, Arm::East, Turn::Left, true},
    {Turn::Straight, Arm::East, Turn::Right, true},
    {Turn::Left, Arm::East, Turn::Straight, true},
    // From the left: I am on their right.
    {Turn::Straight, Arm::West, Turn::Straight, false},
    {Turn::Straight, Arm::West, Turn::Left, false},
    {Turn::Right, Arm::West, Turn::Straight, false},
    {Turn::Left, Arm::West, Turn::Straight, false},
    {Turn::Left, Arm::West, Turn::Left, false},
    // From ahead: whoever turns left gives way to the one going straight on or turning right.
    {Turn::Straight, Arm::North, Turn::Left, false},
    {Turn::Right, Arm::North, Turn::Left, false},
    {Turn::Left, Arm::North, Turn::Straight, true},
    {Turn::Left, Arm::North, Turn::Right, true},
};

struct OtherRoadUser
{
    Vehicle vehicle;
    QColor colour;
    const char *dative;       // "ustąpić pierwszeństwa ..."
    const char *instrumental; // "pierwszeństwo przed ..."
};

inline const OtherRoadUser kOthers[] = {
    {Vehicle::Car, kBlue, "niebieskiemu samochodowi osobowemu", "niebieskim samochodem osobowym"},
    {Vehicle::Lorry, kGreen, "samochodowi ciężarowemu", "samochodem ciężarowym"},
    {Vehicle::Motorcycle, kGreen, "motocykliście", "motocyklistą"},
    {Vehicle::Bus, kYellow, "autobusowi", "autobusem"},
    {Vehicle::Bicycle, kPurple, "rowerzyście", "rowerzystą"},
    {Vehicle::Van, kWhite, "białemu samochodowi dostawczemu", "białym samochodem dostawczym"},
};

} // namespace rules
