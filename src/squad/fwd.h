/*
 * Lets headers name the squad types and their shared pointers without the full definitions.
 */
#pragma once

#include <memory>

struct Abilities;
struct Member;
struct Tactic;
struct Team;

using MemberPtr = std::shared_ptr<Member>;
using TacticPtr = std::shared_ptr<Tactic>;
using TeamPtr = std::shared_ptr<Team>;
